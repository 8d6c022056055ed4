// The About window's slide show: the picture list of the edition and the step to the next one.
#pragma once

#include <QString>
#include <QStringList>

class AppInfo;

// The full paths of the slide show's pictures, in the order they are shown.
QStringList slidePictures(const AppInfo& app);

// The picture after `current` in `pictures`, the first one after the last; the first one when
// `current` is empty; empty when `current` is none of them (letter case counts).
QString nextSlide(const QStringList& pictures, const QString& current);
