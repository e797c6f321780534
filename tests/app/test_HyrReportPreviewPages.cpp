/*
 * Checks how the pages of a report preview and the shared report settings drive each other:
 * ticking a box changes the settings, loading settings changes the boxes, and a user's change
 * makes the preview print again. Most tests fill the settings, build a Preview that ties report,
 * wall project and settings together, add page widgets and then act on child widgets found by
 * object name. The settings belong to the HyrSettings singleton, so two pages or two previews in
 * one test work on the same object. Frames are plain integers in m_frameIds, with 0 and 1 for
 * header and footer. Prints are counted through the progress signal.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <HYGRION_Assessment.h>
#include <HYGRION_Project.h>

#include <QtVela_ReportPreview.h>
#include <QtVela_ReportSettingsBase.h>

#include "HyrReportInput1D.h"
#include "HyrReportInput1DInputPageWidget.h"
#include "HyrReportInput2DFramesPageWidget.h"
#include "HyrReportLocationInputWidget.h"
#include "HyrReportOutput1D.h"
#include "HyrReportOutput1DAssessmentPageWidget.h"
#include "HyrReportOutput1DFramesPageWidget.h"
#include "HyrReportOutput2DFramesPageWidget.h"
#include "HyrReportPreviewMoistAccumulationSettingsWidget.h"
#include "HyrReportPreviewMouldCheckSettingsWidget.h"
#include "ReportTestSupport.h"

namespace {

// A vector of pairs rather than a map keeps the layout order, so a comparison also fails when two
// boxes have changed places.
typedef std::vector<std::pair<std::string, int>> FrameBoxes;

/*! The check boxes that the page's own layout holds, top to bottom. */
std::vector<QCheckBox *> layoutBoxes(QWidget * page) {
	std::vector<QCheckBox *> boxes;
	// Testing the layout in the loop condition gives an empty list for a page without one. Only
	// direct widget items count: widget() is null for spacers and nested layouts, which
	// qobject_cast passes on as null, and the chart options inside their option panels are not
	// reached.
	for (int i = 0; page->layout() != nullptr && i < page->layout()->count(); ++i)
		if (QCheckBox * box = qobject_cast<QCheckBox *>(page->layout()->itemAt(i)->widget()))
			boxes.push_back(box);
	return boxes;
}

/*! The report wall in a preview of the report R, whose pages the tests add. */
template <typename R>
struct Preview {
	// The settings come in as a base pointer, so a test can also hand over settings that are no
	// HyrReportSettings. The report is built without its data, because m_data is initialised after
	// it.
	explicit Preview(const HYGRION::Project & project, QtVela::ReportSettingsBase * settings) :
		m_report(settings, 10),
		m_data(&project),
		m_preview(&m_report, &m_data, nullptr)
	{
		// Done in the constructor, so the report has its data before a test can add a page or show
		// the preview.
		m_report.setReportData(&m_data);
	}
	/*! Adds the page under the caption; returns it. */
	template <typename P>
	P * add(P * page, const QString & caption = "Page") {
		// Once this returns, the page already shows the preview's settings, even if the preview
		// has not been shown. The page comes back with its own type, so callers reach members such
		// as m_moistAccumulationWidget without a cast.
		m_preview.addPage(caption, page);
		return page;
	}

	// The order of these members matters. The preview receives the addresses of the report and the
	// data, so both must be built before it and destroyed after it. The spy connects to the
	// preview and therefore has to come last.
	R											m_report;
	QtVela::ReportData1<const HYGRION::Project>	m_data;
	QtVela::ReportPreview						m_preview;
	/*! Counts the completed prints of the preview. */
	QSignalSpy									m_prints{ &m_preview, &QtVela::ReportPreview::progress };
};

// The members m_handler, m_settings and m_tmp are inherited. GoogleTest builds a new fixture for
// each test, but the settings object behind settings() is reached through a singleton, so tests
// set the values they depend on themselves.
class HyrReportPreviewPagesTest : public test::ReportTest {
protected:
	// Runs before each test body, so m_handler.project() is the report wall from the first line of
	// a test on.
	void SetUp() override { loadReportWall(); }

	// A reference to the object itself, not a copy: what a test writes here is what the pages read
	// through the pointer they were given, and the other way round.
	HyrReportSettings & settings() { return *HyrSettings::instance().m_reportSettings; }

	/*! The page's frame boxes as (text, kind): each box in turn switched on and off alone in
		the activated set, which otherwise holds header and footer only.
	*/
	FrameBoxes frameBoxes(QWidget * page) {
		FrameBoxes boxes;
		for (QCheckBox * box : layoutBoxes(page)) {
			// Set again for every box, so nothing that the page loaded or an earlier box did can
			// be counted as the effect of this one.
			settings().m_frameIds = { 0, 1 };
			// A check box signals only a change of state. Switching it off first makes the next
			// line a real change, whatever state the page had loaded.
			box->setChecked(false);
			box->setChecked(true);
			// Works on a copy, because the erasures below must not reach the settings. For
			// "Interfaces" the set is { 0, 1, 5 }, the copy shrinks to { 5 } and the kind is 5.
			std::set<int> added = settings().m_frameIds;
			added.erase(0);
			added.erase(1);
			// The kind is -1 for a box that added no frame or more than one, which matches none of
			// the expected kinds.
			boxes.emplace_back(box->text().toStdString(), added.size() == 1 ? *added.begin() : -1);
			box->setChecked(false);
			// Switching off must take back exactly the frame that was added and leave header and
			// footer in place.
			EXPECT_EQ(settings().m_frameIds, (std::set<int>{ 0, 1 })) << box->text().toStdString();
		}
		return boxes;
	}

	// Expected of both the 1D and the 2D input page. The order is that of the layout and not of
	// the numbers: "Solver settings" (3) comes after "Initial conditions" (7).
	const FrameBoxes m_inputBoxes = { { "Project information", 2 }, { "Construction view", 4 }, { "Interfaces", 5 },
									  { "Contact conditions", 6 }, { "Initial conditions", 7 },
									  { "Solver settings", 3 }, { "Sources", 8 }, { "Outputs", 15 } };
};

} // namespace


// All five pages sit in one preview and work on one set of frames. They don't disturb each other's
// results, since frameBoxes() resets the set before each box. The texts are compared exactly,
// including the capital in the location page's "Project Information".
TEST_F(HyrReportPreviewPagesTest, FrameBoxesSwitchTheirFrameKinds) {
	Preview<HyrReportInput1D> p(m_handler.project(), &settings());
	QtVela::ReportPreviewPageWidget * input1D = p.add(new HyrReportInput1DInputPageWidget(&p.m_preview));
	QtVela::ReportPreviewPageWidget * input2D = p.add(new HyrReportInput2DFramesPageWidget(&p.m_preview));
	QtVela::ReportPreviewPageWidget * location = p.add(new HyrReportLocationInputWidget(&p.m_preview));
	QtVela::ReportPreviewPageWidget * output1D = p.add(new HyrReportOutput1DFramesPageWidget(&p.m_preview));
	QtVela::ReportPreviewPageWidget * output2D = p.add(new HyrReportOutput2DFramesPageWidget(&p.m_preview));

	EXPECT_EQ(frameBoxes(input1D), m_inputBoxes);
	EXPECT_EQ(frameBoxes(input2D), m_inputBoxes);
	EXPECT_EQ(frameBoxes(location), (FrameBoxes{ { "Project Information", 2 }, { "Climate and location description", 12 },
												 { "Climate data charts", 13 }, { "Additional information", 14 } }));
	EXPECT_EQ(frameBoxes(output1D), (FrameBoxes{ { "Project information", 2 }, { "Solver data", 3 },
												 { "Construction sketch", 4 }, { "Moisture accumulation", 9 },
												 { "Frost assessment", 10 }, { "Mould growth", 11 } }));
	// The same list as on the 1D output page but without "Mould growth", so this page has no box
	// for kind 11.
	EXPECT_EQ(frameBoxes(output2D), (FrameBoxes{ { "Project information", 2 }, { "Solver data", 3 },
												 { "Construction sketch", 4 }, { "Moisture accumulation", 9 },
												 { "Frost assessment", 10 } }));
	EXPECT_EQ(location->windowTitle(), "Form");
}


// The first assessment report of a fresh installation (a settings store without report
// settings): its three assessments are ticked and printed, not an empty page; the input-data
// report's own frames stay off.
TEST_F(HyrReportPreviewPagesTest, FirstAssessmentReportOfAFreshStoreHoldsItsAssessments) {
	HyrSettings & s = m_settings.m_settings;
	// Deletes the stored group through a second QSettings with the same organisation and
	// application name, so that read() below finds no report settings.
	QSettings(s.m_organization, s.m_appName).remove("ReportSettings");
	// The store is only half of the state: frames left in memory are dropped too, so those found
	// later must have been activated by read() or by what follows it.
	settings().m_frameIds.clear();
	s.read();

	Preview<HyrReportOutput1D> p(m_handler.project(), &settings());
	QWidget * page = p.add(new HyrReportOutput1DFramesPageWidget(&p.m_preview), "Output data");
	p.m_preview.show();
	// The checks below read what the print on show() left in the report, so the test stops here if
	// nothing was printed.
	ASSERT_GE(p.m_prints.count(), 1);
	std::vector<std::string> ticked;
	for (QCheckBox * box : layoutBoxes(page))
		if (box->isChecked())
			ticked.push_back(box->text().toStdString());
	EXPECT_EQ(ticked, (std::vector<std::string>{ "Moisture accumulation", "Frost assessment", "Mould growth" }));
	std::set<int> printed;
	// A frame counts as printed only if it was placed on a page above 0. The kinds 9, 10 and 11
	// belong to the three boxes found ticked above.
	for (const QtVela::Report::FrameInfo & info : p.m_report.frameInfos())
		if (info.page > 0)
			printed.insert(info.frameKind);
	EXPECT_EQ(printed, (std::set<int>{ 9, 10, 11 }));
	EXPECT_TRUE(p.m_report.headerVisible());
	EXPECT_TRUE(p.m_report.footerVisible());

	// A second preview on the same settings object. The kinds 9 to 11 activated for the output
	// report have no box on the input page, so all of its boxes must be off, also "Project
	// information" (2).
	Preview<HyrReportInput1D> input(m_handler.project(), &settings());
	QWidget * inputPage = input.add(new HyrReportInput1DInputPageWidget(&input.m_preview), "Input data");
	for (QCheckBox * box : layoutBoxes(inputPage))
		EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
}


// The set of frames is shared between reports, so a page may add and remove only the kinds it has
// a box for. Kind 11 has none here and must come through unchanged, whether it was on or off.
TEST_F(HyrReportPreviewPagesTest, TwoDimensionalOutputPageLeavesTheMouldFrameAsItWas) {
	for (bool mouldActivated : { false, true }) {
		SCOPED_TRACE(mouldActivated ? "mould frame on" : "mould frame off");
		settings().m_frameIds = { 0, 1, 2, 9 };
		if (mouldActivated)
			settings().m_frameIds.insert(11);
		Preview<HyrReportInput1D> p(m_handler.project(), &settings());
		QtVela::ReportPreviewPageWidget * page = p.add(new HyrReportOutput2DFramesPageWidget(&p.m_preview));
		p.m_preview.show();
		// the preview shows the activated frames
		std::string checked;
		for (QCheckBox * box : layoutBoxes(page))
			checked += box->isChecked() ? "1" : "0";
		// One digit per box in layout order, for the kinds 2, 3, 4, 9 and 10. With 2 and 9
		// activated this gives 1, 0, 0, 1, 0.
		EXPECT_EQ(checked, "10010");
		// Each click inverts one box: 2 and 9 leave the set, 3, 4 and 10 enter it, while 0, 1 and
		// a possible 11 stay.
		for (QCheckBox * box : layoutBoxes(page))
			box->click();
		EXPECT_EQ(settings().m_frameIds.count(11), mouldActivated ? 1u : 0u);
		EXPECT_EQ(settings().m_frameIds, mouldActivated ? (std::set<int>{ 0, 1, 3, 4, 10, 11 })
														: (std::set<int>{ 0, 1, 3, 4, 10 }));
		p.m_preview.hide();
	}
}


TEST_F(HyrReportPreviewPagesTest, OptionPanelsFollowTheirFrames) {
	// Neither 5 (interfaces) nor 8 (sources) is activated, so both option panels start hidden. The
	// chart options are set all the same, to show that hiding a panel does not clear them.
	settings().m_frameIds = { 0, 1, 2 };
	settings().m_outdoorClimateCharts = true;
	settings().m_wtaClimateCharts = false;
	settings().m_sourceClimateCharts = true;
	Preview<HyrReportInput1D> p(m_handler.project(), &settings());
	QtVela::ReportPreviewPageWidget * page = p.add(new HyrReportInput1DInputPageWidget(&p.m_preview), "Input data");
	QFrame * interfaceOptions = page->findChild<QFrame *>("frameInterfaceOptions");
	QFrame * sourceOptions = page->findChild<QFrame *>("frameSourceOptions");
	QCheckBox * interfaces = page->findChild<QCheckBox *>("checkBoxInterfaces");
	QCheckBox * sources = page->findChild<QCheckBox *>("checkBoxSources");
	QCheckBox * outdoor = page->findChild<QCheckBox *>("checkBoxOutdoorClimateCharts");
	QCheckBox * wta = page->findChild<QCheckBox *>("checkBoxWTAIndoorCharts");
	QCheckBox * source = page->findChild<QCheckBox *>("checkBoxSourceClimateCharts");
	// findChild() returns null for an unknown name or type; the test stops here before one of the
	// pointers is used.
	ASSERT_TRUE(interfaceOptions && sourceOptions && interfaces && sources && outdoor && wta && source);
	EXPECT_EQ(outdoor->text(), "Outdoor climate charts");
	EXPECT_EQ(wta->text(), "WTA indoor charts");
	EXPECT_EQ(source->text(), "Source climate charts");
	EXPECT_EQ(interfaceOptions->findChild<QLabel *>()->text(), "Interface options");
	EXPECT_EQ(sourceOptions->findChild<QLabel *>()->text(), "Source options");
	// An option is hidden through its parent, so it has to sit in the panel that belongs to its
	// frame.
	EXPECT_EQ(outdoor->parentWidget(), interfaceOptions);
	EXPECT_EQ(wta->parentWidget(), interfaceOptions);
	EXPECT_EQ(source->parentWidget(), sourceOptions);

	p.m_preview.show();
	EXPECT_TRUE(page->findChild<QCheckBox *>("checkBoxProjectInformation")->isChecked());
	EXPECT_FALSE(interfaces->isChecked());
	// isVisibleTo(page) tells whether the panel would show if the page did, so the result does not
	// depend on the page itself being on screen.
	EXPECT_FALSE(interfaceOptions->isVisibleTo(page));
	EXPECT_FALSE(sourceOptions->isVisibleTo(page));
	EXPECT_TRUE(outdoor->isChecked());
	EXPECT_TRUE(source->isChecked());

	interfaces->click();
	EXPECT_TRUE(settings().hasFrameId(5));
	EXPECT_TRUE(interfaceOptions->isVisibleTo(page));
	EXPECT_FALSE(sourceOptions->isVisibleTo(page));
	sources->click();
	EXPECT_TRUE(sourceOptions->isVisibleTo(page));
	// The second click switches the frame off again. Only its own panel may close; the one for the
	// sources stays open.
	interfaces->click();
	EXPECT_FALSE(interfaceOptions->isVisibleTo(page));
	EXPECT_TRUE(sourceOptions->isVisibleTo(page));
	// the options stay as they were
	EXPECT_TRUE(outdoor->isChecked());
	EXPECT_FALSE(wta->isChecked());
	EXPECT_TRUE(settings().m_outdoorClimateCharts);
	EXPECT_FALSE(settings().m_wtaClimateCharts);
	EXPECT_TRUE(settings().m_sourceClimateCharts);
	p.m_preview.hide();
}


TEST_F(HyrReportPreviewPagesTest, LoadingTheSettingsShowsTheChartOptionsWithoutWritingThem) {
	settings().m_wtaClimateCharts = true;
	Preview<HyrReportInput1D> p(m_handler.project(), &settings());
	// Created apart from add(), so that the spy is connected before the page is added and a signal
	// sent while loading would be counted.
	HyrReportInput1DInputPageWidget * page = new HyrReportInput1DInputPageWidget(&p.m_preview);
	QSignalSpy changed(page, &QtVela::ReportPreviewPageWidget::reportSettingsChanged);
	p.add(page);
	QCheckBox * wta = page->findChild<QCheckBox *>("checkBoxWTAIndoorCharts");
	EXPECT_TRUE(wta->isChecked());
	EXPECT_EQ(changed.count(), 0);

	// other settings: the boxes change state, nothing is written or announced
	HyrReportSettings other;
	// The two objects differ in both options, outdoor charts and WTA charts, so both boxes change
	// state on loading. That is the case in which a signal or a write could slip through, and
	// neither object may take a value from the other.
	other.m_outdoorClimateCharts = true;
	page->setSettings(&other);
	EXPECT_FALSE(wta->isChecked());
	EXPECT_TRUE(page->findChild<QCheckBox *>("checkBoxOutdoorClimateCharts")->isChecked());
	EXPECT_EQ(changed.count(), 0);
	EXPECT_TRUE(settings().m_wtaClimateCharts);
	EXPECT_FALSE(other.m_wtaClimateCharts);
	EXPECT_FALSE(settings().m_outdoorClimateCharts);
}


TEST_F(HyrReportPreviewPagesTest, ChartOptionsAreSharedByBothInputReports) {
	settings().m_frameIds = { 0, 1, 2, 5, 8 };
	// The pointer to member lets one loop pair each box name with the flag it must change.
	struct Option { const char * m_box; bool HyrReportSettings::*m_field; };
	const Option options[] = {
		{ "checkBoxOutdoorClimateCharts", &HyrReportSettings::m_outdoorClimateCharts },
		{ "checkBoxWTAIndoorCharts", &HyrReportSettings::m_wtaClimateCharts },
		{ "checkBoxSourceClimateCharts", &HyrReportSettings::m_sourceClimateCharts },
	};
	Preview<HyrReportInput1D> p(m_handler.project(), &settings());
	QtVela::ReportPreviewPageWidget * page1D = p.add(new HyrReportInput1DInputPageWidget(&p.m_preview));
	QtVela::ReportPreviewPageWidget * page2D = p.add(new HyrReportInput2DFramesPageWidget(&p.m_preview));
	// Both spies are created after the pages were added, so they count clicks only.
	QSignalSpy changed1D(page1D, &QtVela::ReportPreviewPageWidget::reportSettingsChanged);
	QSignalSpy changed2D(page2D, &QtVela::ReportPreviewPageWidget::reportSettingsChanged);
	p.m_preview.show();
	// Showing the preview has already printed; from here on the count belongs to the clicks.
	p.m_prints.clear();
	// Per option, one click on the 1D page gives one signal and one print. Two clicks on the 2D
	// page add two signals and two prints, so the print count ends at 3. The last click leaves the
	// flag off.
	for (const Option & o : options) {
		SCOPED_TRACE(o.m_box);
		page1D->findChild<QCheckBox *>(o.m_box)->click();
		EXPECT_TRUE(settings().*o.m_field);
		EXPECT_EQ(changed1D.count(), 1);
		// the preview is drawn anew
		EXPECT_EQ(p.m_prints.count(), 1);
		// the 2D page showed the option before the change: the first click switches it on once more
		QCheckBox * box2D = page2D->findChild<QCheckBox *>(o.m_box);
		EXPECT_FALSE(box2D->isChecked());
		// Writes true over true, and still is announced and printed like any other click.
		box2D->click();
		EXPECT_TRUE(settings().*o.m_field);
		box2D->click();
		EXPECT_FALSE(settings().*o.m_field);
		EXPECT_EQ(changed2D.count(), 2);
		EXPECT_EQ(p.m_prints.count(), 3);
		changed1D.clear();
		changed2D.clear();
		p.m_prints.clear();
	}
	p.m_preview.hide();
}


TEST_F(HyrReportPreviewPagesTest, SettingsOfAnotherClassAreIgnored) {
	QtVela::ReportSettingsBase other;
	// Switched on in the application's settings, so that a page falling back to them would show a
	// ticked box.
	settings().m_wtaClimateCharts = true;
	Preview<HyrReportOutput1D> p(m_handler.project(), &other);
	QtVela::ReportPreviewPageWidget * input = new HyrReportInput1DInputPageWidget(&p.m_preview);
	QSignalSpy changed(input, &QtVela::ReportPreviewPageWidget::reportSettingsChanged);
	p.add(input);
	QCheckBox * wta = input->findChild<QCheckBox *>("checkBoxWTAIndoorCharts");
	// not loaded from the application's settings either
	EXPECT_FALSE(wta->isChecked());
	wta->click();
	EXPECT_EQ(changed.count(), 0);
	EXPECT_TRUE(settings().m_wtaClimateCharts);

	// Here the report is given and the settings are of the other class; the next test has it the
	// other way round.
	HyrReportOutput1DAssessmentPageWidget * assessment = p.add(new HyrReportOutput1DAssessmentPageWidget(&p.m_preview, &p.m_report));
	// without setup() the list stays empty and the widgets enabled
	EXPECT_EQ(assessment->m_moistAccumulationWidget->findChild<QListWidget *>()->count(), 0);
	EXPECT_TRUE(assessment->m_moistAccumulationWidget->isEnabled());
	EXPECT_TRUE(assessment->m_mouldCheckWidget->isEnabled());
}


TEST_F(HyrReportPreviewPagesTest, AssessmentPageWithoutReportLeavesItsWidgetsAsBuilt) {
	// All three values differ from what the widgets show when built (1.0, index 0, unticked), so
	// loading any of them would be noticed.
	settings().m_moistureAccumulationCheckPercentage = 3.3;
	settings().m_mouldCheckVTTMaterial = 2;
	settings().m_mouldCheckVTT = true;
	Preview<HyrReportOutput1D> p(m_handler.project(), &settings());
	HyrReportOutput1DAssessmentPageWidget * page = new HyrReportOutput1DAssessmentPageWidget(&p.m_preview, nullptr);
	QSignalSpy changed(page, &QtVela::ReportPreviewPageWidget::reportSettingsChanged);
	p.add(page);
	EXPECT_EQ(page->m_report, nullptr);
	EXPECT_DOUBLE_EQ(page->m_moistAccumulationWidget->findChild<QDoubleSpinBox *>()->value(), 1.0);
	EXPECT_EQ(page->m_mouldCheckWidget->findChild<QComboBox *>("comboBoxVTTMaterial")->currentIndex(), 0);
	EXPECT_FALSE(page->m_mouldCheckWidget->findChild<QCheckBox *>("checkBoxMouldVTT")->isChecked());
	EXPECT_EQ(changed.count(), 0);
	EXPECT_DOUBLE_EQ(settings().m_moistureAccumulationCheckPercentage, 3.3);
	EXPECT_EQ(settings().m_mouldCheckVTTMaterial, 2);
}


TEST_F(HyrReportPreviewPagesTest, AssessmentOptionsRedrawTheReportWithItsResults) {
	// the wall's results: both moisture-accumulation assessments, a finished year
	HYGRION::Project & wall = m_handler.project();
	wall.m_assessment.m_assessmentTypes = { HYGRION::Assessment::MoistureAccumulation,
											HYGRION::Assessment::MoistureAccumulationSingle };
	QDir().mkpath(dir() + "/wall/var");
	// The first number is 365 * 86400 = 31536000 s, which is 8760 h, the last time in the output
	// files written below.
	test::writeFile(m_tmp.file("wall/var/restart.bin"), test::f64(365 * 86400.0) + test::u32(1) + test::f64(0));
	test::writeMoistureMassOutput(m_tmp.file("wall/results/Internal_MoistMassIntegral.h6o"), { 0, 8760 }, { 5, 5 });
	test::writeMoistureMassOutput(m_tmp.file("wall/results/Internal_MoistMassIntegral_1h.h6o"), { 0, 8760 }, { 5, 5 });
	// One file per layer with the layer's index in its name. The 2.5 of each layer add up to the 5
	// of the whole wall.
	for (int layer : { 0, 1 }) {
		test::writeMoistureMassOutput(m_tmp.file("wall/results/Internal_MoistMassIntegral_1h_" + std::to_string(layer) + ".h6o"),
									  { 0, 8760 }, { 2.5, 2.5 });
	}
	// 9 is the moisture accumulation and 11 the mould growth, the two assessments that have a
	// widget on this page.
	settings().m_frameIds = { 0, 1, 9, 11 };
	settings().m_moistAccumulationFromTotal = false;
	settings().m_mouldCheckVTT = true;

	Preview<HyrReportOutput1D> p(wall, &settings());
	HyrReportOutput1DAssessmentPageWidget * page =
		p.add(new HyrReportOutput1DAssessmentPageWidget(&p.m_preview, &p.m_report), "Assessment settings");
	HyrReportPreviewMoistAccumulationSettingsWidget * moisture = page->m_moistAccumulationWidget;
	HyrReportPreviewMouldCheckSettingsWidget * mould = page->m_mouldCheckWidget;
	std::vector<std::string> captions;
	// findChildren() searches all levels. The test on the grandparent keeps only the labels one
	// container below the page and leaves out those inside the two settings widgets.
	for (QLabel * label : page->findChildren<QLabel *>())
		if (label->parentWidget()->parentWidget() == page)
			captions.push_back(label->text().toStdString());
	// Sorted, because the order in which the labels are found is not what is checked.
	std::sort(captions.begin(), captions.end());
	EXPECT_EQ(captions, (std::vector<std::string>{ "Moisture accumulation", "Mould check" }));

	ASSERT_TRUE(moisture->isEnabled());
	ASSERT_TRUE(mould->isEnabled());
	QListWidget * list = moisture->findChild<QListWidget *>();
	// the layers as the solver numbers them, from the outside (masonry) in
	ASSERT_EQ(list->count(), 2);
	EXPECT_EQ(list->item(0)->text(), "0 - Masonry");
	EXPECT_EQ(list->item(1)->text(), "1 - Insulating plaster");
	EXPECT_TRUE(list->isEnabled());
	EXPECT_TRUE(mould->findChild<QComboBox *>("comboBoxVTTDecline")->isEnabled());

	p.m_preview.show();
	ASSERT_GE(p.m_prints.count(), 1);
	p.m_prints.clear();
	// a deselected layer stays deselected in the results the redraw reads anew
	list->item(1)->setCheckState(Qt::Unchecked);
	EXPECT_EQ(p.m_prints.count(), 1);
	std::vector<std::string> layers;
	// Written as layer index and + or -. The index -1 stands for the two series without a layer, 0
	// and 1 for the single layers, of which only the second was deselected.
	for (const HyrReportOutputHelper::MoistMassSeries & s : p.m_report.m_outputHelper.m_moistMassSeries)
		layers.push_back(std::to_string(s.m_layerIndex) + (s.m_selected ? "+" : "-"));
	EXPECT_EQ(layers, (std::vector<std::string>{ "-1+", "-1+", "0+", "1-" }));

	moisture->findChild<QDoubleSpinBox *>()->setValue(2.5);
	EXPECT_DOUBLE_EQ(settings().m_moistureAccumulationCheckPercentage, 2.5);
	// The print count runs on over the three changes, one print for each: 1, 2, 3.
	EXPECT_EQ(p.m_prints.count(), 2);
	mould->findChild<QComboBox *>("comboBoxVTTMaterial")->setCurrentIndex(2);
	// The stored number is not the index in the box: index 2 is stored as 3.
	EXPECT_EQ(settings().m_mouldCheckVTTMaterial, 3);
	EXPECT_EQ(p.m_prints.count(), 3);
	p.m_preview.hide();
}
