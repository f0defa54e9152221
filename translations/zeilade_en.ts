<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>menu</name>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>Zug &amp;zurueck</source>
        <translation>&amp;Undo move</translation>
    </message>
    <message>
        <source>&amp;Oeffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Zurück zum Spiel&amp;anfang</source>
        <translation>&amp;Restart the game</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>Spiel-Nr. aus&amp;wählen</source>
        <translation>Choose &amp;game number</translation>
    </message>
    <message>
        <source>Be&amp;enden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Regeln</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Lösung? dauert...</source>
        <translation>&amp;Solution? takes a while...</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>  </source>
        <translation>  </translation>
    </message>
    <message>
        <source>&lt;- &amp;zurück</source>
        <translation>&lt;- &amp;back</translation>
    </message>
    <message>
        <source>    &amp;vor -&gt;</source>
        <translation>    &amp;forward -&gt;</translation>
    </message>
    <message>
        <source>      &amp;Tipp</source>
        <translation>      &amp;Tip</translation>
    </message>
    <message>
        <source>&amp;Sprache / Language</source>
        <translation>&amp;Language / Sprache</translation>
    </message>
    <message>
        <source>&amp;Vierfarbiges Blatt</source>
        <translation>&amp;Four-colour pack</translation>
    </message>
    <message>
        <source>S&amp;tatistik</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>&amp;Zum letzten lösbaren Stand</source>
        <translation>&amp;Back to the last winnable position</translation>
    </message>
    <message>
        <source>Lösun&amp;gszug</source>
        <translation>Solution &amp;move</translation>
    </message>
    <message>
        <source>&amp;Lösbarkeit anzeigen</source>
        <translation>&amp;Show whether it can be won</translation>
    </message>
    <message>
        <source>&amp;Züge anzeigen</source>
        <translation>Show &amp;moves</translation>
    </message>
    <message>
        <source>S&amp;pielzeit anzeigen</source>
        <translation>Show &amp;playing time</translation>
    </message>
    <message>
        <source>Spiel des T&amp;ages</source>
        <translation>Game of the &amp;day</translation>
    </message>
    <message>
        <source>&amp;Beim Start weiterspielen</source>
        <translation>&amp;Resume at start</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>  GROSSE ZEILADE

  Ein Spiel mit sehr einfachen Regeln, das dennoch anspruchsvoll ist und nur bei sehr gutem Spiel
  aufgeht, dann aber wohl (fast?) immer: alle der ersten 100 Spiele wurden gelöst.

  AUFGABE
  Die gemischten Karten liegen offen in 8 Reihen zu je 13 Karten. Sie sollen absteigend sortiert
  werden (A, K, D, B, 10, 9, ... 2), jede Reihe in einer Farbe. Dazu dienen acht Leerstellen; sie
  entstehen, weil die acht Asse links neben das Feld gelegt werden dürfen. Jede andere Karte muss
  passend gelegt werden: hinter die Karte derselben Farbe, die einen Rang höher ist. Für jede
  Leerstelle passen darum immer genau zwei Karten.

  TIPP
  Möglichst keine Leerstelle hinter einer Zwei entstehen lassen, denn dort kann nichts mehr angelegt
  werden. Die Reihen verlängern, die genau am rechten Rand mit einer Zwei enden.

  ZUM SPIEL
  Die Leerstellen (das Ziel, grün umrahmt -&gt; GRÜN) und die zu bewegenden Karten (rot umrahmt -&gt; ROT)
  anklicken, in beliebiger Reihenfolge; alternative Karten werden GELB umrahmt. Ein Klick mit der
  rechten Maustaste nimmt Züge zurück, auch mehrmals. Spiele können geladen, gespeichert (gelöste als
  Beweis) oder beim Verfolgen der Tipps auch nur angesehen werden. Da ein Spiel wieder aufgerufen
  werden kann, ohne dass Fehlversuche gezählt werden, und beliebig viele Züge zurückgenommen werden
  können, findet sich eine Lösung meist durch Beobachten und Vermeiden der kritischen Situationen.
  Unter Hilfe/Lösung kann man den Computer eine Lösung suchen lassen, der man danach Schritt für
  Schritt folgen kann, und zwar durch Drücken von &apos;V&apos;.

  VIEL SPASS
  P.S. Die Züge, die das Programm als Tipp anbietet, beruhen auf keiner vorausschauenden Strategie,
  sondern auf einer statistischen Bewertung der Lage der Karten. Diese Bewertung wurde mit Hilfe des
  Computers in einem &apos;evolutiven Verfahren&apos; gefunden.</source>
        <translation>  GROSSE ZEILADE

  A game with very simple rules that is nevertheless demanding and comes out only with very good play,
  but then probably (almost?) always: all of the first 100 games were solved.

  OBJECT
  The shuffled cards lie face up in 8 rows of 13 cards each. They are to be sorted in descending order
  (A, K, D, B, 10, 9, ... 2: D is the queen, B the jack), each row in one suit. Eight gaps serve for
  this; they arise because the eight aces may be laid to the left of the board. Every other card must
  be placed to fit: behind the card of the same suit that is one rank higher. So exactly two cards
  always fit each gap.

  TIP
  If possible, let no gap arise behind a two, for nothing more can be placed there. Lengthen the rows
  that end with a two exactly at the right edge.

  PLAYING
  Click the gaps (the target, framed in green -&gt; GREEN) and the cards to be moved (framed in red -&gt; RED),
  in any order; alternative cards are framed in YELLOW. A click with the right mouse button takes moves
  back, several times too. Games can be loaded, saved (solved ones as proof) or, following the hints,
  merely watched. Since a game can be called up again without failed attempts being counted, and any
  number of moves can be taken back, a solution can usually be found by watching for and avoiding the
  critical situations.
  Under Help/Solution you can let the computer search for a solution, which you can then follow step
  by step, by pressing &apos;V&apos;.

  HAVE FUN
  P.S. The moves the program offers as hints rest on no look-ahead strategy but on a statistical
  assessment of how the cards lie. This assessment was found with the help of the computer in an
  &apos;evolutionary procedure&apos;.</translation>
    </message>
    <message>
        <source>  TASTEN

  T: Tipp, der Zug, den das Programm vorschlägt. V: vor, den zurückgenommenen Zug wieder ausführen.
  Z: Zug zurück, wie die rechte Maustaste neben dem Feld.
  L: Lösungszug, der nächste Zug der Lösung, die das Programm gefunden hat.
  Rücktaste: zurück zum letzten lösbaren Stand dieses Spiels.
  Pfeiltasten: eine Markierung über das Feld bewegen; Pos1 und Ende springen an den Anfang und das
  Ende der Reihe, Bild auf und Bild ab nach oben und unten in der Spalte. Eingabe oder Leertaste
  wählen das markierte Feld wie ein Klick; F füllt die markierte Lücke mit der ersten passenden Karte.
  Strg+N: Neues Spiel. Strg+X: Beenden. F11: Vollbild an und aus. Esc: das Fenster verkleinern.

  LÖSBARKEIT
  Die Zeile unter dem Feld sagt, ob der Stand auf dem Feld noch gewonnen werden kann: &quot;Prüfe …&quot;,
  solange das Programm sucht, dann etwa &quot;Lösbar – Lösung mit 131 Zügen gefunden&quot; (L spielt sie Zug
  für Zug) oder &quot;Nicht mehr lösbar – zuletzt lösbar nach Zug 12&quot; (die Rücktaste führt dorthin
  zurück). Unter Optionen / Lösbarkeit anzeigen lässt sich die Zeile abschalten.</source>
        <translation>  KEYS

  T: tip, the move the program suggests. V: forward, make the move taken back again.
  Z: take a move back, like the right mouse button beside the board.
  L: solution move, the next move of the solution the program has found.
  Backspace: back to the last winnable position of this game.
  Arrow keys: move a mark over the board; Home and End jump to the start and the end of the row,
  Page Up and Page Down to the top and the bottom of the column. Enter or Space choose the marked
  place as a click does; F fills the marked gap with the first card that fits.
  Ctrl+N: new game. Ctrl+X: quit. F11: full screen on and off. Esc: minimise the window.

  WINNABLE?
  The line below the board tells whether the position on the board can still be won: &quot;Checking …&quot;
  while the program searches, then for instance &quot;Winnable – solution with 131 moves found&quot; (L plays it
  move by move) or &quot;Can no longer be won – last winnable after move 12&quot; (Backspace goes back there).
  Options / Show whether it can be won switches the line off.</translation>
    </message>
    <message>
        <source>Tasten und Lösbarkeit ›</source>
        <translation>Keys and winnability ›</translation>
    </message>
    <message>
        <source>‹ Regeln</source>
        <translation>‹ Rules</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>Spiel %1/%2(%3)</source>
        <translation>Game %1/%2(%3)</translation>
    </message>
    <message>
        <source>Spiel-Nr. %1</source>
        <translation>Game No. %1</translation>
    </message>
    <message>
        <source> FERTIG! </source>
        <translation> DONE! </translation>
    </message>
    <message>
        <source>Sorry - nichts geht mehr</source>
        <translation>Sorry - no move left</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Große Zeilade für Windows <byte value="xd"/>
Version 2004-07-13</source>
        <translation>Große Zeilade for Windows <byte value="xd"/>
Version 2004-07-13</translation>
    </message>
    <message>
        <source>Spiel wählen</source>
        <translation>Choose game</translation>
    </message>
    <message>
        <source>Spiel-Nr. (1 - 9999)</source>
        <translation>Game No. (1 - 9999)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zeile %1 (&quot;%2&quot;)</source>
        <translation>Line %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; ist kein gültiger Integer-Wert</source>
        <translation>&apos;&apos;%1&apos;&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>%1: Die Spielnummer %2 liegt nicht zwischen 0 und 65535</source>
        <translation>%1: The game number %2 is not between 0 and 65535</translation>
    </message>
    <message>
        <source>%1: Das Feld %2.%3 liegt nicht auf dem Spielbrett (Spalte 1 bis 14, Reihe 1 bis 8)</source>
        <translation>%1: The cell %2.%3 is not on the board (column 1 to 14, row 1 to 8)</translation>
    </message>
    <message>
        <source>Zeile %1: Eine Aufzeichnung fasst höchstens %2 Züge</source>
        <translation>Line %1: A record holds at most %2 moves</translation>
    </message>
    <message>
        <source>Max. %1, i.D. %2 (noch mal -&gt; neues Spiel, neues Glück ...) </source>
        <translation>Best %1, average %2 (try again -&gt; new game, new luck ...) </translation>
    </message>
    <message>
        <source>Im Arbeitsordner &quot;%1&quot; kann nicht gespeichert werden (%2). Die Aufzeichnung wurde darum als &quot;%3&quot; gespeichert; weitere Aufzeichnungen folgen in diesen Ordner.</source>
        <translation>The record cannot be saved in the working folder &quot;%1&quot; (%2). It was saved as &quot;%3&quot; instead; further records will follow into that folder.</translation>
    </message>
    <message>
        <source>In dieser Sitzung wird keine Statistik geführt.</source>
        <translation>No statistics are kept in this session.</translation>
    </message>
    <message>
        <source>Spielbrett</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Karo</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>Herz</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>Pik</source>
        <translation>Spades</translation>
    </message>
    <message>
        <source>Kreuz</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Zwei</source>
        <translation>Two</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Vier</source>
        <translation>Four</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Sechs</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Acht</source>
        <translation>Eight</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Zehn</source>
        <translation>Ten</translation>
    </message>
    <message>
        <source>Bube</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>König</source>
        <translation>King</translation>
    </message>
    <message>
        <source>Ass</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>gewählt</source>
        <translation>chosen</translation>
    </message>
    <message>
        <source>passt</source>
        <translation>fits</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Ass-Spalte, Reihe %1: %2</source>
        <translation>Ace column, row %1: %2</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>gap</translation>
    </message>
    <message>
        <source>Reihe %1, Platz %2: %3</source>
        <translation>Row %1, place %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Nicht mehr lösbar</source>
        <translation>Can no longer be won</translation>
    </message>
    <message>
        <source>Nicht mehr lösbar – kein Stand dieses Spiels als lösbar erwiesen</source>
        <translation>Can no longer be won – no position of this game was proven winnable</translation>
    </message>
    <message>
        <source>Nicht mehr lösbar – sicher lösbar bis Zug %1, danach unentschieden</source>
        <translation>Can no longer be won – winnable for certain up to move %1, undecided after it</translation>
    </message>
    <message>
        <source>Nicht mehr lösbar – zuletzt lösbar nach Zug %1</source>
        <translation>Can no longer be won – last winnable after move %1</translation>
    </message>
    <message>
        <source>Prüfe …</source>
        <translation>Checking …</translation>
    </message>
    <message>
        <source>Prüfe weiter …</source>
        <translation>Still checking …</translation>
    </message>
    <message>
        <source>Lösbar – Lösung mit 1 Zug gefunden</source>
        <translation>Winnable – solution with 1 move found</translation>
    </message>
    <message>
        <source>Lösbar – Lösung mit %1 Zügen gefunden</source>
        <translation>Winnable – solution with %1 moves found</translation>
    </message>
    <message>
        <source>Keine Züge mehr möglich</source>
        <translation>No moves left</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Unentschieden</source>
        <translation>Undecided</translation>
    </message>
    <message>
        <source>Zug abgelehnt: die Aufzeichnung ist voll (%1 Züge)</source>
        <translation>Move refused: the record is full (%1 moves)</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>Das ist kein Ordner</source>
        <translation>That is not a folder</translation>
    </message>
    <message>
        <source>Die symbolische Verknüpfung führt zu keiner vorhandenen Datei</source>
        <translation>The symbolic link leads to no existing file</translation>
    </message>
    <message>
        <source>Sie ist nur zum Lesen geöffnet</source>
        <translation>It is open for reading only</translation>
    </message>
    <message>
        <source>Die Datei wurde während des Speicherns ausgetauscht</source>
        <translation>The file was replaced while it was being saved</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sie wird nicht ersetzt</source>
        <translation>That is not an ordinary file, so it is not replaced</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>That is not an ordinary file</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 und damit zu groß</source>
        <translation>It is larger than %1 and so too large</translation>
    </message>
    <message>
        <source>%1; die vorhandene Datei bleibt unverändert</source>
        <translation>%1; the existing file stays unchanged</translation>
    </message>
    <message>
        <source>%1: im Ordner lässt sich keine Zwischendatei anlegen, darum bleibt die vorhandene Datei unverändert</source>
        <translation>%1: no temporary file can be made in the folder, so the existing file stays unchanged</translation>
    </message>
    <message>
        <source>Systemfehler: %1</source>
        <translation>System error: %1</translation>
    </message>
    <message>
        <source>Unerwarteter Systemfehler</source>
        <translation>Unexpected system error</translation>
    </message>
    <message>
        <source>Unerwarteter Fehler im Programm</source>
        <translation>Unexpected error in the program</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>File or folder not found</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>Nicht genügend Speicherplatz auf dem Datenträger</source>
        <translation>Not enough space on the disk</translation>
    </message>
    <message>
        <source>Die Datei wird zu groß</source>
        <translation>The file grows too large</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt</source>
        <translation>The disk is write-protected</translation>
    </message>
    <message>
        <source>Der Name bezeichnet einen Ordner</source>
        <translation>The name is that of a folder</translation>
    </message>
    <message>
        <source>Der Name ist zu lang</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler des Datenträgers</source>
        <translation>Input or output error of the disk</translation>
    </message>
    <message>
        <source>Die Datei wird gerade verwendet</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <source>Ziel und Quelle liegen auf verschiedenen Datenträgern</source>
        <translation>Target and source are on different disks</translation>
    </message>
    <message>
        <source>Nicht genügend Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Der Vorgang wurde unterbrochen</source>
        <translation>The operation was interrupted</translation>
    </message>
    <message>
        <source>Vorübergehend nicht verfügbar, bitte später noch einmal versuchen</source>
        <translation>Temporarily unavailable, please try again later</translation>
    </message>
    <message>
        <source>Die Datei ist nicht geöffnet</source>
        <translation>The file is not open</translation>
    </message>
    <message>
        <source>Der Name ist schon vergeben</source>
        <translation>The name is already taken</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer</source>
        <translation>The folder is not empty</translation>
    </message>
    <message>
        <source>Zu viele Verknüpfungen</source>
        <translation>Too many links</translation>
    </message>
    <message>
        <source>Der Vorgang ist hier nicht möglich</source>
        <translation>The operation is not possible here</translation>
    </message>
    <message>
        <source>Das Gerät ist nicht bereit oder niemand liest</source>
        <translation>The device is not ready or nobody is reading</translation>
    </message>
    <message>
        <source>Das Gerät gibt es nicht</source>
        <translation>The device does not exist</translation>
    </message>
    <message>
        <source>Die Gegenseite der Pipe ist geschlossen</source>
        <translation>The other end of the pipe is closed</translation>
    </message>
    <message>
        <source>Die Datei erlaubt keinen wahlfreien Zugriff</source>
        <translation>The file allows no random access</translation>
    </message>
    <message>
        <source>Die Datei ist für dieses Programm zu groß</source>
        <translation>The file is too large for this program</translation>
    </message>
    <message>
        <source>Der Vorgang wird vom Datenträger nicht unterstützt</source>
        <translation>The disk does not support the operation</translation>
    </message>
    <message>
        <source>Die Netzwerkdatei ist nicht mehr gültig</source>
        <translation>The network file is no longer valid</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>Die Netzwerkverbindung ist gestört</source>
        <translation>The network connection is disturbed</translation>
    </message>
    <message>
        <source>Ungültige Speicheradresse</source>
        <translation>Invalid memory address</translation>
    </message>
    <message>
        <source>Die Datei ist gesperrt</source>
        <translation>The file is locked</translation>
    </message>
    <message>
        <source>Der Vorgang passt nicht zu diesem Gerät</source>
        <translation>The operation does not suit this device</translation>
    </message>
    <message>
        <source>Unbekannter Systemfehler Nr. %1</source>
        <translation>Unknown system error no. %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht erstellt werden. %2</source>
        <translation>The file &quot;%1&quot; cannot be created. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden. %2</source>
        <translation>The file &quot;%1&quot; cannot be opened. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden. %2</source>
        <translation>The file &quot;%1&quot; cannot be read. %2</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht verwendet werden. %2</source>
        <translation>The folder &quot;%1&quot; cannot be used. %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Spielaufzeichnung: die erste Zeile beginnt nicht mit &quot;Nr. &quot;</source>
        <translation>The file &quot;%1&quot; is not a game record: its first line does not begin with &quot;Nr. &quot;</translation>
    </message>
    <message>
        <source>Zeilade-Files</source>
        <translation>Zeilade files</translation>
    </message>
    <message>
        <source>Ein Eintrag passt nicht zur Tabelle</source>
        <translation>An entry does not fit its table</translation>
    </message>
    <message>
        <source>Fehler %1 der Datenbank</source>
        <translation>Database error %1</translation>
    </message>
    <message>
        <source>Sie kann nicht beiseitegelegt werden: %1</source>
        <translation>It cannot be moved aside: %1</translation>
    </message>
    <message>
        <source>Die Statistik &quot;%1&quot; kann nicht geöffnet werden</source>
        <translation>The statistics file &quot;%1&quot; cannot be opened</translation>
    </message>
    <message>
        <source>Die Statistik &quot;%1&quot; kann nicht geschrieben werden</source>
        <translation>The statistics file &quot;%1&quot; cannot be written</translation>
    </message>
    <message>
        <source>Die Statistik &quot;%1&quot; ist beschädigt</source>
        <translation>The statistics file &quot;%1&quot; is damaged</translation>
    </message>
    <message>
        <source>Die Statistik &quot;%1&quot; stammt von einer neueren Version des Spiels und bleibt unverändert</source>
        <translation>The statistics file &quot;%1&quot; comes from a newer version of the game and stays unchanged</translation>
    </message>
    <message>
        <source>Die Statistik &quot;%1&quot; hat ein älteres Format; das Spiel wandelt sie beim nächsten Start um</source>
        <translation>The statistics file &quot;%1&quot; has an older format; the game converts it at its next start</translation>
    </message>
    <message>
        <source>Die Statistik &quot;%1&quot; wird gerade von einem anderen Programm geschrieben</source>
        <translation>The statistics file &quot;%1&quot; is being written by another program</translation>
    </message>
    <message>
        <source>Die Statistik &quot;%1&quot; kann nicht gelesen oder geschrieben werden</source>
        <translation>The statistics file &quot;%1&quot; cannot be read or written</translation>
    </message>
    <message>
        <source>Ohne Statistik: %1</source>
        <translation>Statistics off: %1</translation>
    </message>
    <message>
        <source>Die Statistik war beschädigt und liegt jetzt unter &quot;%1&quot;; eine neue wurde angelegt</source>
        <translation>The statistics file was damaged and now lies at &quot;%1&quot;; a new one was made</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <comment>where a game&apos;s number came from</comment>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Datei</source>
        <comment>where a game&apos;s number came from</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>Uhr</source>
        <comment>where a game&apos;s number came from</comment>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Tag</source>
        <comment>where a game&apos;s number came from</comment>
        <translation>Day</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <comment>how a game ended</comment>
        <translation>abandoned</translation>
    </message>
    <message>
        <source>nicht mehr lösbar</source>
        <comment>how a game ended</comment>
        <translation>no longer winnable</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <comment>how a game ended</comment>
        <translation>won</translation>
    </message>
    <message>
        <source>nein</source>
        <comment>whether a game was helped</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>whether a game was helped</comment>
        <translation>yes</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <comment>whether a game was helped</comment>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Ohne Hilfe gewonnen:</source>
        <translation>Won without help:</translation>
    </message>
    <message>
        <source>Wenigste Züge ohne Hilfe:</source>
        <translation>Fewest moves without help:</translation>
    </message>
    <message>
        <source>Tagesserie:</source>
        <translation>Day streak:</translation>
    </message>
    <message>
        <source>Längste Tagesserie:</source>
        <translation>Longest day streak:</translation>
    </message>
    <message>
        <source>Züge: %1</source>
        <translation>Moves: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Die Einstellungen können nicht in der Datei &quot;%1&quot; gespeichert werden. Sie gelten bis zum Ende dieser Sitzung.</source>
        <translation>The settings cannot be saved in the file &quot;%1&quot;. They apply until the end of this session.</translation>
    </message>
    <message>
        <source>Die Statistik &quot;%1&quot; kann nicht gelesen werden</source>
        <translation>The statistics file &quot;%1&quot; cannot be read</translation>
    </message>
    <message>
        <source>Ein Eintrag der Statistik ist unlesbar und wird übergangen (Kennung %1)</source>
        <translation>One entry of the statistics cannot be read and is skipped (id %1)</translation>
    </message>
    <message>
        <source>%1 Einträge der Statistik sind unlesbar und werden übergangen (Kennungen %2)</source>
        <translation>%1 entries of the statistics cannot be read and are skipped (ids %2)</translation>
    </message>
    <message>
        <source>Die Statistik wird wieder geführt; die Spiele seither sind eingetragen</source>
        <translation>The statistics are kept again; the games played meanwhile are in</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen bilden eine Schleife</source>
        <translation>The symbolic links form a loop</translation>
    </message>
    <message>
        <source>Spiel des Tages %1</source>
        <translation>Game of the day %1</translation>
    </message>
    <message>
        <source>Das beim Beenden gemerkte Spiel ist beschädigt und kann nicht fortgesetzt werden. Es beginnt ein neues Spiel.</source>
        <translation>The game kept at the last quit is damaged and cannot be resumed. A new game begins.</translation>
    </message>
    <message>
        <source>keine Karte</source>
        <translation>no card</translation>
    </message>
</context>
<context>
    <name>zeilade::StatisticsDialog</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Gespielt:</source>
        <translation>Played:</translation>
    </message>
    <message>
        <source>Gewonnen:</source>
        <translation>Won:</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Win rate:</translation>
    </message>
    <message>
        <source>Siegesserie:</source>
        <translation>Winning streak:</translation>
    </message>
    <message>
        <source>Längste Siegesserie:</source>
        <translation>Longest winning streak:</translation>
    </message>
    <message>
        <source>Züge je Sieg im Mittel:</source>
        <translation>Mean moves per win:</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Züge</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Gewonnen am</source>
        <translation>Won on</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Gewonnen mit den wenigsten Zügen</source>
        <translation>Won with the fewest moves</translation>
    </message>
    <message>
        <source>Die letzten %1 Spiele</source>
        <translation>The last %1 games</translation>
    </message>
    <message>
        <source>Spiel öffnen</source>
        <translation>Open game</translation>
    </message>
    <message>
        <source>Statistik zurücksetzen</source>
        <translation>Reset statistics</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Die ganze Statistik löschen? Das lässt sich nicht rückgängig machen.</source>
        <translation>Delete all statistics? This cannot be undone.</translation>
    </message>
</context>
</TS>
