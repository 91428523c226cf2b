// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes into the import dialog's tag box: the time from "<< Paste" to the
// box drawn with what it holds, for a one-word tag as long as the box takes
// (1 MiB) and for pastes that it refuses (3 MiB, 100 MB). The dialog must
// answer the next key within a second, whatever was pasted.
//
// With --memory LENGTH it pastes one text of LENGTH characters into a fresh
// dialog and exits, for /usr/bin/time -v to give the peak; LENGTH 0 shows
// the program and a dialog alone, and --memory-text LENGTH the program with
// the text on the clipboard but nothing pasted.

#include "res/resource.h"
#include "ui/dialogs/import_dlg.h"
#include "ui/dialogs/tag_edit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolTip>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString oneWord(qsizetype length)
{
    QString text(length, QLatin1Char('A'));
    text.replace(0, std::min<qsizetype>(5, length), QStringLiteral("<BODY").left(length));
    return text;
}

// One paste into a fresh dialog, drawn; the box's length afterwards.
qsizetype pasteOnce()
{
    CImportDlg dialog;
    dialog.show();
    QApplication::processEvents();
    dialog.dlgItem<QPushButton>(IDC_PASTE)->click();
    auto *box = dialog.dlgItem<QPlainTextEdit>(IDC_IMPORT_TAG_TEXT);
    box->repaint();
    QApplication::processEvents();
    const qsizetype held = box->document()->characterCount() - 1;
    QToolTip::hideText();
    return held;
}

void paste(benchmark::State &state)
{
    const auto length = qsizetype(state.range(0));
    QApplication::clipboard()->setText(oneWord(length));
    qsizetype held = 0;
    for (auto _ : state)
        held = pasteOnce();
    state.counters["held"] = double(held);
    QApplication::clipboard()->clear();
}

int memory(const char *what, qsizetype length)
{
    QApplication::clipboard()->setText(oneWord(length));
    qsizetype held = 0;
    if (std::strcmp(what, "--memory") == 0)
        held = pasteOnce();
    std::printf("pasted %lld characters, the box holds %lld\n", (long long)length, (long long)held);
    return 0;
}

} // namespace

BENCHMARK(paste)
    ->Arg(qsizetype(TagEdit::kMaxLength))
    ->Arg(3 * 1024 * 1024)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strncmp(argv[1], "--memory", 8) == 0)
        return memory(argv[1], qsizetype(std::strtoll(argv[2], nullptr, 10)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
