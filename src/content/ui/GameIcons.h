/*
 * Declares one drawing function per sprite, all sharing the signature that the entry table in
 * GameSprites.cpp stores as a pointer. Each is handed its own fully clear painter, sized from its
 * table entry, and the caller copies the result into the atlas.
 */
#pragma once
// The drawings behind the game's sprites (used by GameSprites). Each paints a whole sprite.
#include "content/ui/SpritePainter.h"

namespace hl::icons {

void Panel(SpritePainter& p);
void Button(SpritePainter& p);
void Circle(SpritePainter& p);
void Ring(SpritePainter& p);
// Painted 96 by 32 texels, so x runs from 0 to 3 here while y runs from 0 to 1.
void Bar(SpritePainter& p);

void Coin(SpritePainter& p);
void Gold(SpritePainter& p);
void Silver(SpritePainter& p);
void Nitro(SpritePainter& p);
void Fuel(SpritePainter& p);
void Lock(SpritePainter& p);
void Star(SpritePainter& p);
void StarEmpty(SpritePainter& p);
void Trophy(SpritePainter& p);
void PedalAccelerator(SpritePainter& p);
void PedalBrake(SpritePainter& p);

void Pause(SpritePainter& p);
void Play(SpritePainter& p);
void Camera(SpritePainter& p);
void ArrowLeft(SpritePainter& p);
void ArrowRight(SpritePainter& p);
void Home(SpritePainter& p);
void Restart(SpritePainter& p);
void Next(SpritePainter& p);
void Settings(SpritePainter& p);
void SoundOn(SpritePainter& p);
void SoundOff(SpritePainter& p);
void Music(SpritePainter& p);
void Video(SpritePainter& p);
void Close(SpritePainter& p);
void Check(SpritePainter& p);
void Car(SpritePainter& p);

}  // namespace hl::icons
