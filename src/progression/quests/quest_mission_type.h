#pragma once

#include "engine/base/named_enum.h"

/// What a main quest, a daily quest or an achievement counts. Nothing reports `upgrade_menu`,
/// `upgrade_customer`, `own_ingredient_count`, `facility_count` or `purchase_facility`.
NAMED_ENUM(QuestMissionType, purchase_interior, complete_menu, collect_ingredient, upgrade_menu,
           upgrade_customer, purchase_expert, own_interior_count, own_menu_count,
           own_ingredient_count, accum_gold, accum_invite, accum_ingredient, accum_employee_upgrade,
           accum_menu_upgrade, accum_upgrade_customer, hire_employee_count, kick_out_rude_count,
           show_ad_count, capture_count, facility_count, purchase_facility, take_away_order_count,
           pick_gold_count, take_order_count, own_follow, login_count, count);
