/*
 * Checks which frames the input, output and climate reports register for a project and in what
 * order, and how they hide frames, collect sketch numbers and read result files. A test loads the
 * example wall, wraps its address in report data and passes that to setReportData(), which builds
 * the frames anew on every call. The reports are constructed with a pointer to the shared
 * application settings, so a test steers them by changing those settings before rendering or
 * before updateVisibility(). The project and the data object are locals or fixture state that stay
 * alive as long as the reports using them.
 */
#include <string>
#include <typeinfo>
#include <vector>

#include <QImage>
#include <QTextOption>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_Assessment.h>
#include <HYGRION_Project.h>

#include "HyrReportFrameAssessmentFrostRisk.h"
#include "HyrReportFrameAssessmentFrostRisk2D.h"
#include "HyrReportFrameAssessmentMoistureAccumulation.h"
#include "HyrReportFrameAssessmentMoistureAccumulation2D.h"
#include "HyrReportFrameAssessmentMouldRisk.h"
#include "HyrReportFrameConstruction2D.h"
#include "HyrReportFrameInterfaces2D.h"
#include "HyrReportFrameBase.h"
#include "HyrReportFrameConstruction1D.h"
#include "HyrReportFrameContactCondition1D.h"
#include "HyrReportFrameContactCondition2D.h"
#include "HyrReportFrameFieldCondition1D.h"
#include "HyrReportFrameFieldCondition2D.h"
#include "HyrReportFrameInitialCondition1D.h"
#include "HyrReportFrameInitialCondition2D.h"
#include "HyrReportFrameOutputs1D.h"
#include "HyrReportFrameOutputs2D.h"
#include "HyrReportFrameClimateAdditional.h"
#include "HyrReportFrameClimateCharts.h"
#include "HyrReportFrameClimateDescription.h"
#include "HyrReportFrameInterfacesAndClimate.h"
#include "HyrReportFrameProjectInfo.h"
#include "HyrReportFrameSolverInfo.h"
#include "HyrReportInput1D.h"
#include "HyrReportInput2D.h"
#include "HyrReportLocationClimate.h"
#include "HyrReportOutput1D.h"
#include "HyrReportOutput2D.h"
#include "ReportTestSupport.h"

namespace {

/*! A report with its registered frames in registration order. */
template <typename R>
class Exposed : public R {
public:
	Exposed(QtVela::ReportSettingsBase * settings) : R(settings, 10) {}
	using R::m_frames;

	/*! "kind:class" per frame, class as the short frame name. */
	std::vector<std::string> frameList() const {
		std::vector<std::string> list;
		// Each entry pairs a kind number with a frame pointer. Kind 4 holding a
		// HyrReportFrameConstruction1D, for instance, becomes "4:Construction1D", so one string
		// comparison covers both kind and class.
		for (const auto & [kind, frame] : m_frames)
			list.push_back(std::to_string(kind) + ":" + frameName(*frame));
		return list;
	}

	// typeid on the reference yields the dynamic class and matches it exactly. A class derived
	// from another frame is therefore not mistaken for its base, and the order of the tests does
	// not matter.
	static std::string frameName(const QtVela::ReportFrameBase & frame) {
		if (typeid(frame) == typeid(HyrReportFrameProjectInfo))
			return "ProjectInfo";
		if (typeid(frame) == typeid(HyrReportFrameSolverInfo))
			return "SolverInfo";
		if (typeid(frame) == typeid(HyrReportFrameConstruction1D))
			return "Construction1D";
		if (typeid(frame) == typeid(HyrReportFrameAssessmentFrostRisk))
			return "FrostRisk";
		if (typeid(frame) == typeid(HyrReportFrameAssessmentFrostRisk2D))
			return "FrostRisk2D";
		if (typeid(frame) == typeid(HyrReportFrameAssessmentMoistureAccumulation))
			return "MoistureAccumulation";
		if (typeid(frame) == typeid(HyrReportFrameAssessmentMoistureAccumulation2D))
			return "MoistureAccumulation2D";
		if (typeid(frame) == typeid(HyrReportFrameAssessmentMouldRisk))
			return "MouldRisk";
		if (typeid(frame) == typeid(HyrReportFrameContactCondition1D))
			return "ContactCondition1D";
		if (typeid(frame) == typeid(HyrReportFrameContactCondition2D))
			return "ContactCondition2D";
		if (typeid(frame) == typeid(HyrReportFrameInitialCondition1D))
			return "InitialCondition1D";
		if (typeid(frame) == typeid(HyrReportFrameInitialCondition2D))
			return "InitialCondition2D";
		if (typeid(frame) == typeid(HyrReportFrameFieldCondition1D))
			return "FieldCondition1D";
		if (typeid(frame) == typeid(HyrReportFrameFieldCondition2D))
			return "FieldCondition2D";
		if (typeid(frame) == typeid(HyrReportFrameOutputs1D))
			return "Outputs1D";
		if (typeid(frame) == typeid(HyrReportFrameOutputs2D))
			return "Outputs2D";
		if (typeid(frame) == typeid(HyrReportFrameInterfacesAndClimate))
			return "InterfacesAndClimate";
		if (typeid(frame) == typeid(HyrReportFrameClimateDescription))
			return "ClimateDescription";
		if (typeid(frame) == typeid(HyrReportFrameClimateCharts))
			return "ClimateCharts";
		if (typeid(frame) == typeid(HyrReportFrameClimateAdditional))
			return "ClimateAdditional";
		if (typeid(frame) == typeid(HyrReportFrameConstruction2D))
			return "Construction2D";
		if (typeid(frame) == typeid(HyrReportFrameInterfaces2D))
			return "Interfaces2D";
		// A class without an entry above yields the implementation's own type name. That matches
		// no expected string, so the list comparison fails and prints it; a new frame class needs
		// an entry here first.
		return typeid(frame).name();
	}
};

/*! A sketch frame of a two-dimensional report with the given sketch numbers. */
class SketchFrame : public HyrReportFrameBase {
public:
	SketchFrame(QtVela::Report * report, const std::vector<int> & numbers) :
		HyrReportFrameBase(report, report->textDocument())
	{
		// The numbers are written straight into the base class member, so the frame can be
		// registered with a chosen set of sketches without rendering any.
		m_sketchNumbers = numbers;
	}
};

class HyrReportDocumentsTest : public test::ReportTest {
protected:
	// Returns the shared object, not a copy: a change made through it reaches every report
	// constructed with its address.
	HyrReportSettings & settings() { return *HyrSettings::instance().m_reportSettings; }
	// The data refers to the project by address, so the project must outlive it. Callers keep the
	// result in a named variable because setReportData() takes a pointer to it.
	QtVela::ReportData1<const HYGRION::Project> data(const HYGRION::Project & p) {
		return QtVela::ReportData1<const HYGRION::Project>(&p);
	}

	/*! A new report of type R registers the expected frames (as "kind:class") with every
		rendering, answers true on special visibility and wraps words.
	*/
	template <typename R>
	void expectFrames(const char * name, QtVela::ReportData * d, const std::vector<std::string> & expected) {
		Exposed<R> report(&settings());
		// The constructor alone registers nothing; the frames come with setReportData().
		EXPECT_TRUE(report.frameList().empty()) << name << ": no frames before the project is set";
		// Checked before any data is set, so the wrap mode has to come from the constructor.
		EXPECT_EQ(report.textDocument()->defaultTextOption().wrapMode(), QTextOption::WordWrap) << name;
		report.setReportData(d);
		// The vectors are compared element by element, so a wrong order fails just as a missing
		// frame does.
		EXPECT_EQ(report.frameList(), expected) << name;
		// a second rendering makes a new set, not a longer list
		report.setReportData(d);
		// If the frames were appended, the 1D input report would now list 16 entries instead of 8.
		EXPECT_EQ(report.frameList(), expected) << name;
		// The last argument is false, yet the answer has to be true for every registered kind.
		for (int kind : report.frameKinds())
			EXPECT_TRUE(report.hasSpecialVisibility(report.frameByKind(kind).front(), kind, false)) << name;
	}
};


TEST_F(HyrReportDocumentsTest, FramesAreRegisteredInPrintOrder) {
	const HYGRION::Project & wall = loadReportWall();
	auto d = data(wall);
	// A kind number names a place in the report, not a class: kind 4 is Construction1D here and
	// Construction2D in the next list. The same one-dimensional wall is given to the 2D reports
	// too, since the set of frames follows from the report type.
	const std::vector<std::string> input1D = { "2:ProjectInfo", "3:SolverInfo", "4:Construction1D", "5:InterfacesAndClimate",
											   "6:ContactCondition1D", "7:InitialCondition1D", "8:FieldCondition1D",
											   "15:Outputs1D" };
	const std::vector<std::string> input2D = { "2:ProjectInfo", "3:SolverInfo", "4:Construction2D", "5:Interfaces2D",
											   "6:ContactCondition2D", "7:InitialCondition2D", "8:FieldCondition2D",
											   "15:Outputs2D" };
	const std::vector<std::string> output1D = { "2:ProjectInfo", "3:SolverInfo", "4:Construction1D",
												"9:MoistureAccumulation", "10:FrostRisk", "11:MouldRisk" };
	// Kind 11, the mould risk, has no counterpart in the two-dimensional output report.
	const std::vector<std::string> output2D = { "2:ProjectInfo", "3:SolverInfo", "4:Construction2D",
												"9:MoistureAccumulation2D", "10:FrostRisk2D" };
	const std::vector<std::string> climate = { "2:ProjectInfo", "12:ClimateDescription", "13:ClimateCharts",
											   "14:ClimateAdditional" };

	expectFrames<HyrReportInput1D>("input 1D", &d, input1D);
	expectFrames<HyrReportInput2D>("input 2D", &d, input2D);
	expectFrames<HyrReportOutput1D>("output 1D", &d, output1D);
	expectFrames<HyrReportOutput2D>("output 2D", &d, output2D);
	expectFrames<HyrReportLocationClimate>("location climate", &d, climate);

	HyrReportInput1D i1(&settings(), 10);
	HyrReportLocationClimate lc(&settings(), 10);
	i1.setReportData(&d);
	lc.setReportData(&d);
	// Addresses are compared: the report has to work on the caller's project, not on a copy.
	EXPECT_EQ(i1.m_project, &wall);
	EXPECT_EQ(i1.m_projectHelper.m_constructionType, HyrReportProjectHelper::PT_1DX);
	EXPECT_EQ(lc.m_project, &wall);
}


TEST_F(HyrReportDocumentsTest, DeactivatedKindIsRegisteredHiddenAndShownAgain) {
	const HYGRION::Project & wall = loadReportWall();
	auto d = data(wall);
	// Kind 6 is the one kind of this report that is left out. The ids 0 and 1 belong to none of
	// its frames. The ids must be set before setReportData(), which decides on the first
	// visibility.
	settings().m_frameIds = { 0, 1, 2, 3, 4, 5, 7, 8, 15 };
	HyrReportInput1D report(&settings(), 10);
	report.setReportData(&d);
	// Switching a kind off hides its frame but does not keep it from being registered, which is
	// what allows it to be shown later without a new rendering.
	ASSERT_EQ(report.frameByKind(6).size(), 1u);
	// Kept to compare identity further down.
	QtVela::ReportFrameBase * contact = report.frameByKind(6).front();
	EXPECT_TRUE(contact->isHidden());
	// The neighbouring kind stays visible, so hiding is decided per kind.
	EXPECT_FALSE(report.frameByKind(5).front()->isHidden());

	settings().m_frameIds.insert(6);
	// Applies the changed ids to the existing frames. Calling setReportData() instead would build
	// a new set, and the pointer kept above would no longer belong to the report.
	report.updateVisibility();
	// the same frame object, now shown
	ASSERT_EQ(report.frameByKind(6).front(), contact);
	EXPECT_FALSE(contact->isHidden());
}


TEST_F(HyrReportDocumentsTest, SketchNumbersOfTheTwoDimensionalInputReport) {
	const HYGRION::Project & wall = loadReportWall();
	auto d = data(wall);
	HyrReportInput2D report(&settings(), 10);
	report.setReportData(&d);
	// the construction sketch and one sketch per assigned interface; no conditions, no outputs
	EXPECT_EQ(report.m_sketchNumbers, (std::map<int, std::vector<int>>{ { 4, { 1 } }, { 5, { 1, 2 } } }));

	// Kind 6 has no entry in the map so far, so everything found under it below comes from this
	// registration.
	SketchFrame * three = new SketchFrame(&report, { 1, 2, 3 });
	report.registerSketchFrame(three, 6);
	EXPECT_EQ(three->frameType(), 6);
	EXPECT_EQ(three->numberOfSketches(), 3);
	// Asserted before the subscript in the next line, because operator[] on a map would insert an
	// empty vector for a missing kind.
	ASSERT_EQ(report.m_sketchNumbers.count(6), 1u);
	EXPECT_EQ(report.m_sketchNumbers[6], (std::vector<int>{ 1, 2, 3 }));

	// A frame without sketches still receives its kind but leaves no entry in the map, not even an
	// empty one.
	SketchFrame * none = new SketchFrame(&report, {});
	report.registerSketchFrame(none, 7);
	EXPECT_EQ(none->frameType(), 7);
	EXPECT_EQ(report.m_sketchNumbers.count(7), 0u);

	// the next rendering starts from nothing: the sketches of kind 6 are gone
	report.setReportData(&d);
	EXPECT_EQ(report.m_sketchNumbers.count(6), 0u);
}


TEST_F(HyrReportDocumentsTest, AssessmentReportsReadOneLayerFilePerMaterialRange) {
	loadReportWall();
	// loadReportWall() hands out a const project; the handler gives access to the same one for
	// changing its assessment types.
	HYGRION::Project & wall = m_handler.project();
	wall.m_assessment.m_assessmentTypes = { HYGRION::Assessment::MoistureAccumulationSingle };
	// three layer files, of which the two-layer wall reads only the first two
	for (int layer : { 0, 1, 2 }) {
		// Each file holds two time points, 1 and 2, with the values 0.5 and 0.75. The layer number
		// is the last part of the name, and the series found later are identified by it.
		test::writeMoistureMassOutput(m_tmp.file("wall/results/Internal_MoistMassIntegral_1h_" + std::to_string(layer) + ".h6o"),
									  { 1, 2 }, { 0.5, 0.75 });
	}
	auto d = data(wall);

	HyrReportOutput1D report1D(&settings(), 10);
	report1D.setReportData(&d);
	// The number of material ranges limits the layer files that are read: two ranges give the
	// indices 0 and 1, so the existing file with index 2 is left alone.
	ASSERT_EQ(report1D.m_projectHelper.m_materialRanges1D.size(), 2u);
	std::vector<int> layers;
	for (const HyrReportOutputHelper::MoistMassSeries & s : report1D.m_outputHelper.m_moistMassSeries)
		layers.push_back(s.m_layerIndex);
	EXPECT_EQ(layers, (std::vector<int>{ 0, 1 }));

	HyrReportOutput2D report2D(&settings(), 10);
	report2D.setReportData(&d);
	// The 2D report knows the project as well, but its helper reads no series although the same
	// files are present.
	EXPECT_EQ(report2D.m_outputHelper.m_project, &wall);
	EXPECT_TRUE(report2D.m_outputHelper.m_moistMassSeries.empty());
}


TEST_F(HyrReportDocumentsTest, LocationClimateReportRunsNoAnalysis) {
	// a climate file behind a placeholder without directory: the analysis fails on it
	loadReportWall({ { "<StartYear>", "<ClimateDataFilePath>${Nowhere}/climate.c6b</ClimateDataFilePath><StartYear>" } });
	auto d = data(m_handler.project());
	HyrReportInput1D input(&settings(), 10);
	// Shows first that the project really breaks a report that analyses it. Without this the
	// climate report below could pass merely because the placeholder did no harm.
	EXPECT_THROW(input.setReportData(&d), KOR::Exception);

	Exposed<HyrReportLocationClimate> climate(&settings());
	EXPECT_NO_THROW(climate.setReportData(&d));
	// All four frames, the kinds 2, 12, 13 and 14, are registered despite the unusable climate
	// path, so the report did not just stop early.
	EXPECT_EQ(climate.frameList().size(), 4u);
}

} // namespace
