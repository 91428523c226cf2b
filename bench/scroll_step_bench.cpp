// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one scroll step in the main window: the red bar, which has the
// focus, takes one line step (as an arrow key gives it), the window refreshes
// every view of the colour, and the invalidated swatch and preview are
// repainted. With "Background" selected the whole preview is repainted, with
// "Visited Link" only its line.

#include "res/resource.h"
#include "services/settings_store.h"
#include "ui/main/picker_dlg.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    using QObject::QObject;
    long long paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void scrollStep(benchmark::State &state, int elementButton)
{
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("Swatchling.conf")));
    store.EnsureDefaultSettings();

    CPickerDlg dialog(store);
    dialog.show();
    dialog.activateWindow();
    if (auto *element = dialog.dlgItem<QRadioButton>(elementButton))
        element->click();
    auto *bar = dialog.dlgItem<QScrollBar>(IDC_RED_BAR);
    if (!bar) {
        state.SkipWithError("the main window has no red bar");
        return;
    }
    bar->setFocus(Qt::OtherFocusReason);
    QElapsedTimer wait;
    wait.start();
    while (!(dialog.isActiveWindow() && bar->hasFocus()) && wait.elapsed() < 5000)
        QApplication::processEvents();
    if (!bar->hasFocus()) {
        state.SkipWithError("the red bar did not get the focus");
        return;
    }
    // Start mid-range, so that the steps never reach an end of the bar.
    bar->setValue(128);
    QApplication::processEvents();

    // One step outside the timing, to make sure that it reaches the colour.
    const auto current
        = [&dialog] { return dialog.state().colours()[dialog.state().currentElement()]; };
    const COLORREF before = current();
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QApplication::processEvents();
    if (current() == before) {
        state.SkipWithError("a step of the red bar did not change the colour");
        return;
    }
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QApplication::processEvents();

    PaintCounter counter;
    dialog.installEventFilter(&counter);
    bool up = true;
    for (auto _ : state) {
        bar->triggerAction(
            up ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        up = !up;
        QApplication::processEvents();
    }
    dialog.removeEventFilter(&counter);
    state.counters["window paints per step"] = benchmark::Counter(
        static_cast<double>(counter.paints) / static_cast<double>(state.iterations()));
    dialog.reject();
}

void BM_ScrollStepBackground(benchmark::State &state)
{
    scrollStep(state, IDC_BACKGROUND);
}
void BM_ScrollStepVisitedLink(benchmark::State &state)
{
    scrollStep(state, IDC_VLINK);
}

BENCHMARK(BM_ScrollStepBackground)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollStepVisitedLink)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
