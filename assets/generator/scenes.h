// The pictures the game ships: a splash background and twenty puzzle scenes.
#pragma once

#include <QImage>

#include <array>

QImage splash();

QImage alpineSunset();
QImage seaside();
QImage triangleMosaic();
QImage flowerBed();
QImage cityNight();
QImage balloons();
QImage aquarium();
QImage planets();
QImage stainedGlass();
QImage fruitBowl();
QImage chequerWave();
QImage morningFields();
QImage moonlitLake();
QImage autumnForest();
QImage seedSpiral();
QImage harbourTown();
QImage billiards();
QImage winterNight();
QImage hexQuilt();
QImage islandSunset();

using SceneFn = QImage (*)();

// In file order: the first one is kv2_1.
inline constexpr std::array<SceneFn, 20> kPuzzleScenes{
    alpineSunset, seaside,   triangleMosaic, flowerBed,   cityNight,    balloons,   aquarium,
    planets,      stainedGlass, fruitBowl,   chequerWave, morningFields, moonlitLake, autumnForest,
    seedSpiral,   harbourTown, billiards,    winterNight, hexQuilt,     islandSunset};
