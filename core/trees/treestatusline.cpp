/*
 * Joins the person's full name with a label and name for each parent found in the database; a
 * parent who is not found adds nothing.
 */
#include "trees/treestatusline.h"

#include "app/langtext.h"
#include "data/personfields.h"
#include "data/personops.h"

namespace kinreed {

namespace {

constexpr int kFatherText = 171, kMotherText = 172;

}  // namespace

std::string TreeStatusLine(const Database& db, const tperson& person) {
    std::string line = FullName(person) + "   ";
    // The closing spaces set the mother's part apart.
    if (const tperson* father = FatherOf(db, person)) line += LangText(kFatherText) + "  " + FullName(*father) + "   ";
    if (const tperson* mother = MotherOf(db, person)) line += LangText(kMotherText) + "  " + FullName(*mother);
    return line;
}

}  // namespace kinreed
