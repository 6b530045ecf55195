#pragma once

#include "engine/base/named_enum.h"

/// The kinds of furniture; `g_` marks the garden's. A name is also the text key of the kind.
NAMED_ENUM(InteriorType, table, showcase, tipcase, menu, t_corner, w_hang, n_door, f_door, wall,
           floor, g_aw, g_cm, g_bench, g_center, g_bl, g_br, g_tipcase, count);

/// The slots in which furniture stands. They match the kinds by name, never by number.
NAMED_ENUM(InteriorPlaceType, table_0, table_1, table_2, table_3, table_4, table_5, showcase,
           tipcase, menu, t_corner, f_door, n_door, w_hang, wall, floor, g_aw, g_cm, g_tipcase,
           g_b_0, g_b_1, g_center, g_bl, g_br);
