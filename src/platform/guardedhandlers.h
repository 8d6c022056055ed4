// Timers and buttons that run a window's handler, with no error escaping into the event loop.
#pragma once

#include "untrapped.h"

#include <QAbstractButton>
#include <QTimer>

// A stopped timer owned by `window`, named as the window's design names it.
template <class Window>
QTimer* makeWindowTimer(Window* window, const char* name, int interval, UntrappedErrors& untrapped,
                        void (Window::*handler)())
{
    auto* timer = new QTimer(window);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, window,
                     [window, handler, &untrapped] { untrapped.guard([&] { (window->*handler)(); }); });
    return timer;
}

// Runs the window's handler when the button is clicked.
template <class Window>
void onClick(QAbstractButton* button, Window* window, UntrappedErrors& untrapped, void (Window::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, handler, &untrapped] { untrapped.guard([&] { (window->*handler)(); }); });
}
