/*
 * Decides from the command line whether the program ends at once or goes on to the game, perhaps
 * with a record to open. The arguments are decoded to QString for Qt's parser, which judges them;
 * the file name is then fetched again from the raw argv, since decoding can lose bytes. After help
 * or version text, FinishStartOutput turns the planned exit status into the real one, once it is
 * known whether the text got out.
 */
#include "app/start_arguments.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "about/program_identity.h"
#include "app/texts.h"

namespace zeilade {
namespace {

constexpr int kExitBadArgument = 2;
constexpr qsizetype kLongestQuote = 60;

constexpr std::string_view kHelp =
    "Aufruf: zeilade [OPTION] [DATEI]\n"
    "\n"
    "GROSSE ZEILADE, eine Patience mit zwei Kartenspielen für einen Spieler.\n"
    "DATEI ist eine Spielaufzeichnung (*.zld): das Spiel öffnet sie beim Start\n"
    "wie \"Oeffnen\" im Menü \"Spiel\", und V spielt ihre Züge nach.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     diese Hilfe zeigen\n"
    "  -v, --version  Version und Lizenz zeigen\n";

// An argument quoted in the error line: control characters would act on the
// terminal, and a huge argument would flood it.
std::string Quote(const QString& argument) {
  // Cut before the loop, so a huge argument costs no more than a short one. 60 UTF-16 units are
  // shown whole; 61 become the first 60 and an ellipsis.
  QString shown = argument.left(kLongestQuote);
  for (QChar& c : shown)
    if (c.category() == QChar::Other_Control) c = u'?';
  if (argument.size() > kLongestQuote) shown += QStringLiteral("…");
  return "\"" + shown.toStdString() + "\"";
}

// The arguments Qt's parser read as options (before a "--"), as given.
QStringList OptionArguments(const QStringList& arguments) {
  QStringList options;
  for (const QString& argument : arguments.mid(1)) {
    if (argument == u"--") break;
    if (argument.startsWith(u'-') && argument != u"-") options << argument;
  }
  return options;
}

// Call this only after parse() has failed. Qt reports unknown names without their dashes, so they
// are put back by length: "--foo" comes back as "--foo", while "-platform" is read as a row of
// one-letter options and reported as "-p".
std::string ParseFailure(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    const QString dashes = unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
    return "Unbekannte Option " + Quote(dashes + unknown.front());
  }
  // Otherwise a known option was given a value, as in --version=2.
  for (const QString& option : OptionArguments(arguments))
    if (option.contains(u'=')) return "Die Option " + Quote(option) + " nimmt keinen Wert";
  return "Ungültiger Aufruf";
}

// FILE byte for byte: a file name need not be valid text in any encoding.
std::string RawPositional(int argc, const char* const* argv) {
  // Follows the parser's own rule, so the first hit is the argument it counted as the file:
  // anything after "--", a lone "-", or whatever has no leading dash. "-- -x.zld" gives "-x.zld".
  // This works because no option takes a separate value, which would look like a file here.
  bool afterDashes = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!afterDashes && argument == "--") {
      afterDashes = true;
    } else if (afterDashes || !argument.starts_with('-') || argument == "-") {
      return std::string(argument);
    }
  }
  return {};
}

}  // namespace

int FinishStartOutput(int status, std::ostream& out, std::ostream& err) {
  // A successful flush leaves errno alone, so it is zeroed first and saved before another call can
  // change it. It stays 0 when the stream had already failed earlier, and the general message is
  // used then.
  errno = 0;
  out.flush();
  const int error = errno;
  // The stream remembers its own failed writes, fflush empties the C buffer below it, and ferror
  // finds an error left by an earlier write.
  if (out && std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const bool closed = ::fcntl(STDOUT_FILENO, F_GETFL) < 0;
  err << "zeilade: Die Ausgabe kann nicht geschrieben werden. "
      << (closed       ? std::string("Die Standardausgabe ist geschlossen")
          : error != 0 ? texts::SystemReason(error).toStdString()
                       : std::string("Ein Teil der Ausgabe ging verloren"))
      << '\n';
  return kExitBadArgument;
}

StartArguments ReadStartArguments(int argc, const char* const* argv, std::ostream& out,
                                  std::ostream& err) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // A process can be started with an empty argv, but the parser expects the program name as the
  // first entry.
  if (arguments.isEmpty()) arguments << QStringLiteral("zeilade");

  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("DATEI"), QString());

  const auto fail = [&err](const std::string& message) {
    err << "zeilade: " << message << " (\"zeilade --help\" zeigt den Aufruf)\n";
    return StartArguments{kExitBadArgument, std::nullopt};
  };
  // parse() only reports, where process() would print and exit by itself. A bad argument wins over
  // --help, and --help wins over --version.
  if (!parser.parse(arguments)) return fail(ParseFailure(parser, arguments));
  if (parser.isSet(help)) {
    out << kHelp;
    return {0, std::nullopt};
  }
  if (parser.isSet(version)) {
    out << "zeilade " << kProgramVersion << '\n' << kLicenceNotice;
    return {0, std::nullopt};
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return fail("Nur eine DATEI kann geöffnet werden");
  if (files.isEmpty()) return {};
  // The parser has found exactly one file, so RawPositional finds it too.
  return {std::nullopt, RawPositional(argc, argv)};
}

}  // namespace zeilade
