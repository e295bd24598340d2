// The report kinds by code: which report object each makes, its title and whether it
// can be saved as RTF.
#include <gtest/gtest.h>

#include <typeinfo>

#include "report_fixture.h"
#include "reports/book.h"
#include "reports/children.h"
#include "reports/comanc.h"
#include "reports/commondata.h"
#include "reports/commonindex.h"
#include "reports/diagram.h"
#include "reports/familygrp.h"
#include "reports/formprint.h"
#include "reports/index.h"
#include "reports/listgen.h"
#include "reports/misinfo.h"
#include "reports/mosaik.h"
#include "reports/nameindex.h"
#include "reports/placeindex.h"
#include "reports/prtlist.h"
#include "reports/prtone.h"
#include "reports/prtwork.h"
#include "reports/reportkinds.h"
#include "reports/timelinereport.h"
#include "reports/treeindex.h"
#include "reports/validatereport.h"
#include "reports/yellow.h"

namespace kinreed {
namespace {

// One row of the kind table: the code and the exact class MakeReport must build for it. The tests
// here take such rows as parameters, so a kind is added by a row and not by a new test. The
// pointer is to the object that typeid yields, which lives until the program ends, so a row may
// keep its address.
struct KindCase {
    int32_t kind;
    const std::type_info* report;  // nullptr: no report object here
    bool rtf;
};

class ReportKindTest : public test::KindReportTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ReportKindTest, MakesTheReportOfTheKindAndSaysWhetherRtfIsOffered) {
    const KindCase& c = GetParam();
    job.Kind = c.kind;
    // Declared before the report, so that the pages outlive the report made with them: locals are
    // destroyed in reverse order.
    PreviewPages pages(3, RecordingPages(), host);
    const std::unique_ptr<tskelprint> report = MakeReport("Person-print", job, db, pages);
    if (c.report) {
        // A null report has to stop the test here, since typeid of a dereferenced null pointer to
        // a polymorphic class throws std::bad_typeid.
        ASSERT_TRUE(report);
        // This compares the dynamic type, so a class merely derived from the expected one fails
        // too.
        EXPECT_EQ(typeid(*report), *c.report);
        EXPECT_EQ(report->Title(), "Person-print");
    } else {
        EXPECT_FALSE(report);
    }
    EXPECT_EQ(OffersRtf(c.kind), c.rtf);
    EXPECT_NE(FindReportKind(c.kind), nullptr);
}

// The class alone does not tell the kind: 1 and 4 share tprt_one, 5 and 6 share tprt_work.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportKindTest,
    ::testing::Values(KindCase{1, &typeid(tprt_one), true}, KindCase{2, &typeid(tindex), true},
                      KindCase{3, &typeid(tprt_list), true}, KindCase{4, &typeid(tprt_one), true},
                      KindCase{5, &typeid(tprt_work), true}, KindCase{6, &typeid(tprt_work), true},
                      KindCase{7, &typeid(tmis_info), true}, KindCase{8, &typeid(tchildren), true},
                      KindCase{9, &typeid(tfamilygrp), true}, KindCase{10, &typeid(tmosaik), false},
                      KindCase{11, &typeid(tformprint), false}, KindCase{12, &typeid(tplaceindex), true},
                      KindCase{13, &typeid(tnameindex), true}, KindCase{14, &typeid(tbook), true},
                      KindCase{15, &typeid(tcommondata), true}, KindCase{91, &typeid(tyellow), false},
                      KindCase{92, &typeid(tcomanc), false}, KindCase{93, &typeid(tlistgeno), true},
                      KindCase{94, &typeid(tlistgen), true}, KindCase{96, &typeid(ttimeline), false},
                      KindCase{97, &typeid(ttree_index), false}, KindCase{98, &typeid(tvalidate), true},
                      KindCase{99, &typeid(tdiagram), false}, KindCase{115, &typeid(tcommonindex), false}));

using ReportKindTableTest = test::KindReportTest;

TEST_F(ReportKindTableTest, UnknownKindsHaveNoReportAndOfferNoRtf) {
    // The codes lie at the edges of the known ones: 0 before 1, 16 after 15, 95 between 94 and 96,
    // 100 after 99, 114 before 115. A new kind that takes one of them must leave this list.
    for (const int32_t kind : {0, 16, 95, 100, 114}) {
        job.Kind = kind;
        EXPECT_EQ(FindReportKind(kind), nullptr) << kind;
        EXPECT_FALSE(OffersRtf(kind)) << kind;
        PreviewPages pages(3, RecordingPages(), host);
        EXPECT_FALSE(MakeReport("Person-print", job, db, pages)) << kind;
    }
}

// The title is compared exactly, blanks at the end included, as in "Places ".
struct TitleCase {
    int32_t kind;
    int32_t scope;
    std::string title;
};

class ReportTitleTest : public test::KindReportTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ReportTitleTest, TheKindsTextThenWhatTheScopeSaysWithACapitalFirst) {
    const TitleCase& c = GetParam();
    job.Kind = c.kind;
    job.Scope = c.scope;
    job.SharedDataKind = 2;
    // The blank at the end parts the caption from a scope text: kind 94 with scope 14 gives
    // "Events of the day for all". Kind 99 keeps the small first letter.
    job.SetCaption("events of the day ");
    job.StartPerson = &test::NewPerson(db, "Anna", "Berg", false);
    EXPECT_EQ(KindReportTitle(job), c.title);
    // The header shows the same title.
    PreviewPages pages(3, RecordingPages(), host);
    if (const std::unique_ptr<tskelprint> report = MakeReport("Person-print", job, db, pages)) {
        EXPECT_EQ(report->ReportTitle(), c.title);
    }
}

// Kind 3 words scopes 1, 4 and 5 alike, while scope 15 puts the name after the sheet's title
// without "for". Kind 6 ignores the start person even with scope 1, and scope 99 leaves the kind's
// text as it is.
INSTANTIATE_TEST_SUITE_P(
    Scopes, ReportTitleTest,
    ::testing::Values(TitleCase{3, 1, "Person list for Anna Berg"}, TitleCase{3, 4, "Person list for Anna Berg"},
                      TitleCase{3, 5, "Person list for Anna Berg"}, TitleCase{4, 15, "Person sheet Anna Berg"},
                      TitleCase{2, 2, "Index for the ancestors of Anna Berg"},
                      TitleCase{2, 3, "Index for the ancestors of Anna Berg"}, TitleCase{7, 14, "Missing for all"},
                      TitleCase{8, 6, "Descendants "}, TitleCase{12, 99, "Places "},
                      TitleCase{6, 1, "Blank sheets"}, TitleCase{15, 99, "Sources "},
                      TitleCase{93, 0, "Events of the day "}, TitleCase{94, 14, "Events of the day for all"},
                      TitleCase{99, 1, "events of the day "},
                      TitleCase{14, 1, "Family book for Anna Berg"}));

}  // namespace
}  // namespace kinreed
