#pragma once

#include <string>
#include <vector>

#include "characters/customers/customer_action_type.h"
#include "core/tables/lookup.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "kitchen/menus/acquisition_data.h"

NAMED_ENUM(CustomerAnimType, idle, walk, eating, count);

/// The frames of one of a customer's animations.
struct CustomerAnim {
  CustomerAnimType animType{};
  std::vector<Sprite> sprites;
  RECORD_FIELDS(animType);
};

/// One kind of ordinary customer. Its name is the text `key` + "_name".
struct CustomerData {
  std::string key;
  Sprite thum;
  int order = 0;  ///< In the book.
  CustomerActionType normalActionType{};
  std::string normalActionValue;
  CustomerActionType regularActionType{};  ///< A regular's habit, beside the normal one.
  std::string regularActionValue;
  float showUpChance = 0;  ///< A weight, not a percentage.
  AcquisitionType acquisitionType{};
  std::vector<CustomerAnim> customerAnimInfos;
  RECORD_FIELDS(key, order, normalActionType, normalActionValue, regularActionType,
                regularActionValue, showUpChance, acquisitionType);

  const CustomerAnim* GetCustomerAnim(CustomerAnimType type) const;
};

/// What `CustomerLoader` reads from "Json/CustomerData" and "Setting/CustomerSetting".
struct CustomerSetting {
  std::vector<CustomerData> customerDatas;
  RowIndex<CustomerData> customerDic;

  void LoadData();
  void InitSetting() { customerDic.Add(customerDatas); }
};

/// The catalogue of ordinary customers.
class CustomerLoader : public Singleton<CustomerLoader> {
 public:
  CustomerLoader();

  const CustomerData* GetCustomerData(const std::string& key) const;
  const std::vector<CustomerData>& GetCustomerDatas() const {
    return customerSetting.customerDatas;
  }

 private:
  CustomerSetting customerSetting;
};
