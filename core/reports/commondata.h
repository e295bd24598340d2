#pragma once
// The shared data in detail (kind 15): the places, sources or notes of the database in
// number order, each with its identifier and title, its pictures side by side and its
// long text.
#include <cstdint>

#include "reports/itemreport.h"

namespace kinreed {

class tcomdat;

// The records of the job's shared-data kind as its items in number order: those with a
// long text or a picture, or all of them when the job asks for all.
void CollectSharedItems(const Database& db, tlistparm& job);

class tcommondata : public titemreport {
public:
    using titemreport::titemreport;

    // Lists the records of the chosen kind as the job's items.
    void StartPrint() override;

protected:
    void SetColumns() override;
    ItemEnd PrintItem(int32_t index) override;

private:
    void Pictures(const tcomdat& record);
};

}  // namespace kinreed
