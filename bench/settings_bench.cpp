// The settings file at the start and at an option change, when it has grown
// to 314 MB (the player's choices, then lines of keys nobody reads) or is
// as small as the game writes it. QSettings alone reads and rewrites the
// whole file each time: the first two benchmarks are that cost, the others
// the game's.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/settings.h"

namespace zeilade {
namespace {

constexpr qint64 kGrownBytes = qint64{314} << 20;

void WriteGrownFile(const QString& path) {
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write("[General]\nlanguage=en\n[cards]\nfourColourPack=true\n[junk]\n");
  // Keys of their own, as a program that appends settings would write.
  const QByteArray value = QByteArray(100, 'x') + "\n";
  QByteArray block;
  for (qint64 key = 0; file.size() < kGrownBytes;) {
    block.clear();
    while (block.size() < (1 << 20)) block += "key" + QByteArray::number(key++) + "=" + value;
    file.write(block);
  }
}

void BM_QSettingsOpensGrownFile(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("zeilade.ini"));
  WriteGrownFile(path);
  for (auto _ : state) {
    QSettings settings(path, QSettings::IniFormat);
    benchmark::DoNotOptimize(settings.value(QStringLiteral("language")));
  }
}
BENCHMARK(BM_QSettingsOpensGrownFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QSettingsChangeInGrownFile(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("zeilade.ini"));
  WriteGrownFile(path);
  QSettings settings(path, QSettings::IniFormat);
  bool on = false;
  for (auto _ : state) {
    settings.setValue(QStringLiteral("verdict/show"), on = !on);
    settings.sync();
  }
}
BENCHMARK(BM_QSettingsChangeInGrownFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first start after the file grew: it is cut down to its first 64 KiB.
void BM_SettingsOpenGrownFile(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("zeilade.ini"));
  for (auto _ : state) {
    state.PauseTiming();
    WriteGrownFile(path);
    state.ResumeTiming();
    const Settings settings(path);
    benchmark::DoNotOptimize(settings.language());
  }
}
BENCHMARK(BM_SettingsOpenGrownFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every later start and change, on the file as the game leaves it.
void BM_SettingsOpenKeptFile(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("zeilade.ini"));
  WriteGrownFile(path);
  Settings(path).SetShowVerdict(false);
  for (auto _ : state) {
    const Settings settings(path);
    benchmark::DoNotOptimize(settings.language());
  }
}
BENCHMARK(BM_SettingsOpenKeptFile)->Unit(benchmark::kMicrosecond);

void BM_SettingsChange(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("zeilade.ini"));
  WriteGrownFile(path);
  Settings settings(path);
  bool on = false;
  for (auto _ : state) settings.SetShowVerdict(on = !on);
}
BENCHMARK(BM_SettingsChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeilade
