#pragma once
// Themes of the endless road's patches. The values index the fog colours of a FogChanger.
enum class EnvPatchType : int { City = 0, Autumn = 1, Desert = 2, Snow = 3, Bridge = 4 };

inline constexpr int kEnvPatchTypeCount = 5;
