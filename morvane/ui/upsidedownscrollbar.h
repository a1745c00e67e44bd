#pragma once

#include <QEvent>
#include <QScrollBar>

// Makes a vertical scroll bar run upside down: its top end is the largest value, and the
// upper arrow, a click above the handle, the Up key and the wheel turned up all increase
// the value. invertedAppearance turns the drawing round; with invertedControls off the keys
// and the wheel count upwards; the arrows and the groove keep Qt's direction, so the steps a
// mouse press (a double click included) triggers are turned round before the new value is
// taken.
class UpsideDown : public QObject {
  public:
    static void Apply(QScrollBar* bar) {
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(false);
        auto* upsideDown = new UpsideDown(bar);
        bar->installEventFilter(upsideDown);
        QObject::connect(bar, &QAbstractSlider::actionTriggered, upsideDown,
                         [upsideDown](int action) { upsideDown->turnRound(action); });
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The second press of a quick pair arrives as a double click; it steps like a press.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            mousePressed_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            mousePressed_ = false;
        return false;
    }

  private:
    explicit UpsideDown(QScrollBar* bar) : QObject(bar), bar_(bar) {}

    void turnRound(int action) {
        if (!mousePressed_)
            return;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            bar_->setSliderPosition(bar_->value() - bar_->singleStep());
            break;
        case QAbstractSlider::SliderSingleStepSub:
            bar_->setSliderPosition(bar_->value() + bar_->singleStep());
            break;
        case QAbstractSlider::SliderPageStepAdd:
            bar_->setSliderPosition(bar_->value() - bar_->pageStep());
            break;
        case QAbstractSlider::SliderPageStepSub:
            bar_->setSliderPosition(bar_->value() + bar_->pageStep());
            break;
        default:
            break;
        }
    }

    QScrollBar* bar_;
    bool mousePressed_ = false;
};

// Moves a limit's bar to the value its field now holds. The bar's valueChanged handler
// checks `moving` and leaves the field alone while the program moves the bar.
inline void MoveScroll(QScrollBar* bar, int value, bool& moving) {
    moving = true;
    bar->setValue(value);
    moving = false;
}
