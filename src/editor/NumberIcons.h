#pragma once

// Icons of the Generieren page's buttons by resource number.

// The lottery ball of number n (1 to 49) on its number button; 0 for others.
int NumberIconId(int n);
// The same ball with the number in green: the marked icon that shows a number
// of the loaded system before it is exchanged; 0 for others.
int MarkedNumberIconId(int n);

inline constexpr int kIconUnsortiertOn = 160;   // lit lamp: "Unsortiert" checked or pressed
inline constexpr int kIconUnsortiertOff = 161;  // unlit lamp
inline constexpr int kIconAll49In176 = 247;
inline constexpr int kIconAll49In163 = 248;
inline constexpr int kIconAll45In131 = 249;
inline constexpr int kIconRandom = 260;
inline constexpr int kIconSwap = 261;
