#pragma once

class QGradient;
class QSGTexture;

/// A ramp is one texel wide and this many high, and holds a gradient's colours from 0 (top) to 1.
constexpr int kRampLength = 64;

/// A new ramp that wraps as the gradient spreads. The caller owns it.
/// Null unless the current OpenGL context draws to a QQuickWindow.
QSGTexture* createRampTexture(const QGradient& gradient);
