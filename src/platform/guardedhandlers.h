// Signals, timers and buttons that run a window's handler, with no error escaping into the event loop.
#pragma once

#include "platform/untrapped.h"

#include <QAbstractButton>
#include <QTimer>

// Runs the window's handler whenever the sender's signal comes.
template <class Sender, class Signal, class Window>
void onSignal(Sender* sender, Signal signal, Window* window, UntrappedErrors& untrapped, void (Window::*handler)())
{
    QObject::connect(sender, signal, window,
                     [window, handler, &untrapped] { untrapped.guard([&] { (window->*handler)(); }); });
}

// A stopped timer owned by `window`, named as the window's design names it.
template <class Window>
QTimer* makeWindowTimer(Window* window, const char* name, int interval, UntrappedErrors& untrapped,
                        void (Window::*handler)())
{
    auto* timer = new QTimer(window);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    onSignal(timer, &QTimer::timeout, window, untrapped, handler);
    return timer;
}

// Runs the window's handler when the button is clicked.
template <class Window>
void onClick(QAbstractButton* button, Window* window, UntrappedErrors& untrapped, void (Window::*handler)())
{
    onSignal(button, &QAbstractButton::clicked, window, untrapped, handler);
}
