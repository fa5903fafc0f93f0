// kWheel35Stretch11: 11 rows found by tools/designsearch
// (job w35_stretch11.job --seed 1 --iters 5000000 --restarts 20 --t0 2 --t1 0.15 --aim 0.5 --endgame 2).
// Generated data; rerun the tool to rebuild it.

#include "catalogue/wheels35/Wheel35Stretches.h"

const std::array<WheelIndexRow, 11> kWheel35Stretch11 = {{
    {11, 12, 13, 14, 15, 16},
    {14, 15, 16, 17, 18, 19},
    {11, 12, 16, 18, 19, 20},
    {11, 13, 14, 17, 19, 20},
    {11, 13, 16, 17, 18, 21},
    {11, 14, 15, 18, 20, 21},
    {12, 13, 14, 18, 19, 21},
    {12, 13, 15, 17, 18, 20},
    {12, 14, 16, 17, 20, 21},
    {13, 15, 16, 19, 20, 21},
    {11, 12, 15, 17, 19, 21},
}};
