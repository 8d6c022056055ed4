// The system clock as a port: seconds since midnight, as the random source's reseed reads it.
#pragma once

class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
};

class SystemClock final : public Clock {
public:
    double secondsSinceMidnight() const override;
};
