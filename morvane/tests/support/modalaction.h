#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Acts on the next modal window of type T once it is shown (a dialog the code under test
// opens with exec()), then stops watching. Stops watching when it goes out of scope too.
template <typename T> class ModalAction {
  public:
    explicit ModalAction(std::function<void(T*)> act) : timer_(std::make_unique<QTimer>()) {
        timer_->setInterval(10);
        QObject::connect(timer_.get(), &QTimer::timeout, [this, act = std::move(act)] {
            if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
                timer_->stop();
                done_ = true;
                act(window);
            }
        });
        timer_->start();
    }
    bool done() const { return done_; }

  private:
    std::unique_ptr<QTimer> timer_;
    bool done_ = false;
};
