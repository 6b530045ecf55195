#include "characters/customers/customer_catalogue.h"

#include "characters/figure_art.h"
#include "core/tables/table.h"

const CustomerAnim* CustomerData::GetCustomerAnim(CustomerAnimType type) const {
  return FindRow(customerAnimInfos, &CustomerAnim::animType, type);
}

void CustomerSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/CustomerSetting");
  customerDatas =
      ReadTable<CustomerData>("Json/CustomerData", [&](const TableRow& row, CustomerData& data) {
        row.RequireUnique("key");
        const FigureArt art(setting, data.key);
        data.thum = art.Thum();
        data.customerAnimInfos = art.Animations<CustomerAnim>("customerAnimInfos");
      });
}

CustomerLoader::CustomerLoader() {
  customerSetting.LoadData();
  customerSetting.InitSetting();
}

const CustomerData* CustomerLoader::GetCustomerData(const std::string& key) const {
  return customerSetting.customerDic.Find(key);
}
