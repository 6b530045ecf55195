/*
 * Reads the kinds of ordinary customers from their table and makes them available by key. Each row
 * is checked and given its pictures while it is read, and the finished list is then indexed. The
 * loader does all this in its constructor, so a lookup through it finds the catalogue ready.
 */
#include "characters/customers/customer_catalogue.h"

#include "characters/figure_art.h"
#include "core/tables/table.h"
#include "core/text/number_loader.h"

namespace {

/// Faults a value that its habit could not read, so that it is said once here and not at every
/// visit. The tips and the orders may go without theirs; a change of speed may not.
void CheckActionValue(const TableRow& row, std::string_view field, CustomerActionType type,
                      const std::string& value) {
  switch (type) {
    case CustomerActionType::many_tip:
    case CustomerActionType::straight_order:
      // A value of "1.5" is faulted here, but passes for multi_tip below.
      if (!value.empty() && !NumberLoader::IsInt(value)) row.Fail(field, "expected a whole number");
      break;
    case CustomerActionType::multi_tip:
    case CustomerActionType::pay_follow:
    case CustomerActionType::pay_crystal:
      if (!value.empty() && !NumberLoader::IsFloat(value)) row.Fail(field, "expected a number");
      break;
    case CustomerActionType::eating_speed:
    case CustomerActionType::moving_speed:
      if (!NumberLoader::IsFloat(value)) row.Fail(field, "expected a number");
      break;
    default: break;
  }
}

}  // namespace

const CustomerAnim* CustomerData::GetCustomerAnim(CustomerAnimType type) const {
  // Null when the kind has no such animation, which callers have to check.
  return FindRow(customerAnimInfos, &CustomerAnim::animType, type);
}

void CustomerSetting::LoadData() {
  // Opened once and shared by all rows, as the lambda captures it by reference.
  const TableRow setting = TableRow::Open("Setting/CustomerSetting");
  customerDatas = ReadTable<CustomerData>("Json/CustomerData", [&](const TableRow& row,
                                                                   CustomerData& data) {
    row.RequireUnique("key");
    CheckActionValue(row, "normalActionValue", data.normalActionType, data.normalActionValue);
    CheckActionValue(row, "regularActionValue", data.regularActionType, data.regularActionValue);
    // Pictures are found through the row's key, so a changed key needs its art to follow.
    const FigureArt art(setting, data.key);
    data.thum = art.Thum();
    data.customerAnimInfos = art.Animations<CustomerAnim>("customerAnimInfos");
  });
}

CustomerLoader::CustomerLoader() {
  customerSetting.LoadData();
  // Has to follow LoadData: it indexes what customerDatas holds at that moment, and before loading
  // that is nothing.
  customerSetting.InitSetting();
}

const CustomerData* CustomerLoader::GetCustomerData(const std::string& key) const {
  return customerSetting.customerDic.Find(key);
}
