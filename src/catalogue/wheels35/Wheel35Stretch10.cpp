// kWheel35Stretch10: 10 rows found by tools/designsearch
// (job w35_stretch10.job --seed 1 --iters 5000000 --restarts 20 --t0 2 --t1 0.15 --aim 0.5 --endgame 2).
// Generated data; rerun the tool to rebuild it.

#include "catalogue/wheels35/Wheel35Stretches.h"

const std::array<WheelIndexRow, 10> kWheel35Stretch10 = {{
    {1, 2, 3, 4, 5, 6},
    {1, 2, 7, 8, 9, 10},
    {3, 4, 5, 7, 8, 9},
    {1, 2, 3, 6, 7, 8},
    {1, 3, 4, 5, 8, 10},
    {1, 3, 6, 8, 9, 10},
    {1, 4, 5, 7, 9, 10},
    {2, 3, 6, 7, 9, 10},
    {2, 4, 5, 6, 8, 9},
    {2, 4, 5, 6, 7, 10},
}};
