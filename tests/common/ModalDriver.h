#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Acts on the next modal dialog of type T once it shows (the caller then runs the code that
// opens it). Gives up after a few seconds, rejecting whatever is modal, so a test never hangs.
template <typename T> void OnNextModal(std::function<void(T*)> act)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, clock] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dlg = qobject_cast<T*>(modal); dlg && dlg->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(dlg);
            return;
        }
        if (clock.elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            if (auto* any = qobject_cast<QDialog*>(modal))
                any->reject();
        }
    });
    timer->start();
}
