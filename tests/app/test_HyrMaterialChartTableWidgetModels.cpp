// The section buttons of the function section editor: Create, Remove, Complete and the
// conversion of a liquid diffusivity into a liquid conductivity.

#include <cmath>

#include <QCoreApplication>
#include <QMetaObject>

#include <MM_Functions.h>

#include "MaterialFunctionsFixture.h"

using namespace test;

namespace {

// The pairs stand in table order, x first. Comparing two Points with EXPECT_EQ is exact and also
// checks length and order, so tests whose numbers carry rounding compare element by element with
// EXPECT_NEAR instead.
typedef std::vector<std::pair<double, double> > Points;


/*! The brick without any function: base parameters only (THETA_POR 0.35, THETA_EFF 0.3,
	LAMBDA 0.6, MEW 10, KLEFF 1e-8, KG 1e-12, RHO 1800, CE 850).
*/
MM::Material emptyBrick() {
	// The changes go to a local copy. Of the transport containers only the MD_U entry is emptied,
	// which is the one the section tables in these tests are read from; the base parameters stay,
	// because the default functions are derived from them.
	MM::Material m = brick();
	m.m_thermalStorage.clear();
	m.m_moistureStorage.clear();
	m.m_moistureTransport[MM::MD_U].clear();
	m.m_thermalTransport[MM::MD_U].clear();
	m.m_airTransport[MM::MD_U].clear();
	m.m_vaporContactResistance.clear();
	return m;
}

/*! Calls a slot of the editor as the event loop would: an exception that leaves it is caught and
	logged by the program's event dispatch.
*/
void clickThroughEventLoop(HyrMaterialChartTableWidget & w, const char * slot) {
	// A queued call is only posted here and runs inside processEvents(). An exception from the
	// slot therefore meets the event dispatch first; with a direct call it would unwind into the
	// test body and end the test.
	QMetaObject::invokeMethod(&w, slot, Qt::QueuedConnection);
	QCoreApplication::processEvents();
}

} // namespace


// Runs one table of cases through the same steps: show the empty section, click Create, then
// compare signal, material table, chart and button states. A new section of this kind needs only
// another row in the table.
TEST_F(MaterialFunctionsTest, CreateFillsAnEmptySectionWithADefaultFunction) {
	struct Case {
		const char *				name;
		MCTW::MaterialFunctionType	type;
		// A plain function pointer is enough because the lambdas capture nothing. It returns a
		// reference into the material it is given, so it must be applied to m_material after the
		// click, not before.
		KOR::LinearSpline &			(*table)(MM::Material &);
		Points						expected;
	};
	// The 10 is the brick's MEW. The divisor is about 1 367 887, the quotient about 1.946e-11, and
	// its logarithm gives the -10.71 at the upper end of the lgKv table.
	const double lgKv0 = std::log10(2.662e-5 / (10 * 461.89 * 296.15));	// -10.7108422...
	// The moisture axis ends at THETA_EFF 0.3 in these cases except lgKv, which runs up to
	// THETA_POR 0.35. Temperatures are expected as points() yields them, such as -40 and 80, while
	// the inner energy test reads m_x directly and finds 233.15 and 353.15.
	const Case cases[] = {
		// LAMBDA 0.6 + 0.56 * THETA_EFF 0.3 = 0.768
		{ "lambda(Theta_l)", MCTW::MFT_ThermalConductivityMoisture, lambdaThetaTable, { { 0, 0.6 }, { 0.3, 0.768 } } },
		{ "lambda(T)", MCTW::MFT_ThermalConductivityTemperature,
		  [](MM::Material & m) -> KOR::LinearSpline & { return m.m_thermalTransport[MM::MD_U].m_functions[MM::ThermalTransport::F_LAMBDA_T]; },
		  { { -40, 0.6 }, { 23, 0.6 }, { 80, 0.6 } } },
		{ "Theta_l(RH)", MCTW::MFT_SorptionIsotherm,
		  [](MM::Material & m) -> KOR::LinearSpline & { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_RH]; },
		  { { 0, 0 }, { 1, 0.3 } } },
		// log10 KLEFF = log10 1e-8
		{ "lgKl", MCTW::MFT_LiquidConductivity, lgKlTable, { { 0, -20 }, { 0.3, -8 } } },
		{ "lgDl", MCTW::MFT_LiquidDiffusivity, lgDlTable, { { 0, -20 }, { 0.3, -5 } } },
		{ "lgKv", MCTW::MFT_VaporPermeability,
		  [](MM::Material & m) -> KOR::LinearSpline & { return m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKV_THETAL]; },
		  { { 0, -20 }, { 0.35, lgKv0 } } },
		{ "mew(RH)", MCTW::MFT_VaporDiffusionResistanceFactor,
		  [](MM::Material & m) -> KOR::LinearSpline & { return m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_MEW_RH]; },
		  { { 0, 10 }, { 1, 10 } } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		show(emptyBrick(), c.type);
		// Set up after show(), so that the joined text holds only what the click emits.
		const SectionSignals emitted(m_widget);
		ASSERT_TRUE(button("pushButtonCreateModel")->isEnabled());
		button("pushButtonCreateModel")->click();
		EXPECT_EQ(emitted.joined(), "created(" + std::to_string(c.type) + ")");
		const Points written = points(c.table(m_material));
		// Must be an ASSERT: the loop below indexes c.expected by the size of the written table. A
		// failure ends the whole test, including the cases that follow.
		ASSERT_EQ(written.size(), c.expected.size());
		for (std::size_t i = 0; i < written.size(); ++i) {
			EXPECT_NEAR(written[i].first, c.expected[i].first, 1e-12) << i;
			EXPECT_NEAR(written[i].second, c.expected[i].second, 1e-9) << i;
		}
		// Exact comparison is possible here, since chart and table must carry the very same
		// values, whatever rounding they contain.
		EXPECT_EQ(points(ChartContent(m_widget, 1)), written);
		EXPECT_FALSE(button("pushButtonCreateModel")->isEnabled());
		EXPECT_TRUE(button("pushButtonRemoveModel")->isEnabled());
	}
	// Pins the formula used for the expectation to a fixed number, so a slip in one of its
	// constants cannot pass unnoticed together with the case.
	EXPECT_NEAR(lgKv0, -10.7108422, 1e-7);
}


// Covers three starting points for the same section: KG missing, KG given, and a material flagged
// as air-tight. The default curve falls linearly from KG at zero moisture to 0 at THETA_EFF.
TEST_F(MaterialFunctionsTest, CreateAirPermeabilitySetsAMissingKG) {
	MM::Material m = emptyBrick();
	m.m_paraTransport[MM::Material::KG].clear();
	show(m, MCTW::MFT_AirPermeability);
	button("pushButtonCreateModel")->click();
	// Create has to write the parameter itself as well as the function: name, value and unit are
	// all checked, because the material started without any of them.
	const KOR::Parameter & kgPara = m_material.m_paraTransport[MM::Material::KG];
	EXPECT_EQ(kgPara.name, "KG");
	EXPECT_EQ(kgPara.value, 1e-4);
	EXPECT_EQ(kgPara.IO_unit.name(), "s");
	EXPECT_EQ(points(kgTable(m_material)), (Points{ { 0, 1e-4 }, { 0.3, 0 } }));

	// a given KG is taken as it is
	show(emptyBrick(), MCTW::MFT_AirPermeability);
	button("pushButtonCreateModel")->click();
	EXPECT_EQ(points(kgTable(m_material)), (Points{ { 0, 1e-12 }, { 0.3, 0 } }));

	// an air-tight material is refused with a note
	MM::Material tight = emptyBrick();
	// Or-ing the flag in keeps the other identification flags of the brick.
	tight.m_identification.m_flags |= MM::MaterialIdentification::AIR_TIGHT;
	show(tight, MCTW::MFT_AirPermeability);
	const SectionSignals emitted(m_widget);
	// The script has to exist before the click. A modal box keeps click() from returning until it
	// is answered, so an answer prepared afterwards would come too late.
	ModalScript script({ click(QMessageBox::Ok) });
	button("pushButtonCreateModel")->click();
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_text.toStdString(),
			  "Material is set to air-tight. The flag must be cleared before air flow parameters can be specified.");
	// A refusal must leave no trace: no signal, no table rows, and a material whose text form
	// equals the state before the click.
	EXPECT_TRUE(emitted.m_events.empty());
	EXPECT_TRUE(tableRows(m_widget, 1).empty());
	EXPECT_EQ(m_material.toString(0, false), m_before);
}


TEST_F(MaterialFunctionsTest, CreateInnerEnergyFromDensityAndHeatCapacity) {
	show(emptyBrick(), MCTW::MFT_InnerEnergy);
	button("pushButtonCreateModel")->click();
	// RHO 1800 * CE 850 = 1 530 000 J/m3K, times 233.15 K and 353.15 K
	const KOR::LinearSpline & u = uTTable(m_material);
	ASSERT_EQ(u.m_x.size(), 2u);
	EXPECT_NEAR(u.m_x[0], 233.15, 1e-12);
	EXPECT_NEAR(u.m_x[1], 353.15, 1e-12);
	// Dividing by the expected value makes the tolerance relative. An absolute 1e-14 would be far
	// below the spacing of doubles near 3.6e8 and would amount to demanding exact equality.
	EXPECT_NEAR(u.m_y[0] / 356719500, 1, 1e-14);
	EXPECT_NEAR(u.m_y[1] / 540319500, 1, 1e-14);
	// and its reverse function
	EXPECT_EQ(m_material.m_thermalStorage.m_Tu.m_y, u.m_x);
}


// One click fills the table and its inverse. The inverse swaps x and y and reverses the order, so
// that its x values ascend again: (0, 0.3), (10, 0) becomes (0, 10), (0.3, 0).
TEST_F(MaterialFunctionsTest, CreateRetentionFillsBothTables) {
	show(emptyBrick(), MCTW::MFT_MoistureRetention);
	EXPECT_EQ(tableRows(m_widget, 1).size(), 0u);
	const SectionSignals emitted(m_widget);
	button("pushButtonCreateModel")->click();
	EXPECT_EQ(points(retentionTable(m_material)), (Points{ { 0, 0.3 }, { 10, 0 } }));
	EXPECT_EQ(points(inverseTable(m_material)), (Points{ { 0, 10 }, { 0.3, 0 } }));
	// isHidden() looks at the widget's own hidden state, whereas isVisible() would also depend on
	// the parent windows being shown.
	EXPECT_FALSE(part<QWidget>(m_widget, "widgetTable2")->isHidden());
	EXPECT_EQ(points(ChartContent(m_widget, 2)), (Points{ { 0, 10 }, { 0.3, 0 } }));
	// Two tables are written, yet the section reports a single creation.
	EXPECT_EQ(emitted.joined(), "created(7)");
	EXPECT_FALSE(button("pushButtonComplete")->isEnabled());

	// with table 2 given, Create stays disabled and Complete is offered
	MM::Material m = emptyBrick();
	// read() takes the x values first and the y values second. With only the inverse filled the
	// section counts as non-empty, which is why Create is off and Remove is on.
	inverseTable(m).read("0 0.3", "10 0");
	show(m, MCTW::MFT_MoistureRetention);
	EXPECT_FALSE(button("pushButtonCreateModel")->isEnabled());
	EXPECT_TRUE(button("pushButtonComplete")->isEnabled());
	EXPECT_TRUE(button("pushButtonRemoveModel")->isEnabled());
}


TEST_F(MaterialFunctionsTest, CreateUnfrozenWaterFromTheModel) {
	// Starts from the full brick, not emptyBrick(), because the curve is evaluated from the
	// storage function; the refusal for plain below shows what happens without one.
	show(brick(), MCTW::MFT_UnfrozenWaterSpline);
	button("pushButtonCreateModel")->click();
	const KOR::LinearSpline & mwu = m_material.m_moistureStorage.m_functions[MM::MoistureStorage::F_MWU_T];
	ASSERT_EQ(mwu.m_x.size(), 602u);
	// Compared exactly, so the literal must carry the rounding in its last digits; writing 73.15
	// would fail.
	EXPECT_EQ(mwu.m_x.front(), 73.14999999999998);
	EXPECT_NEAR(mwu.m_y.back(), 300, 1e-9);

	// air and moisture-free materials are refused with their note
	struct Refusal {
		MM::Material	(*material)();
		const char *	text;
	};
	const Refusal refusals[] = {
		{ air, "Material is air. It is not possible to create a mwu(T) function for air." },
		{ waterTight, "Material has no moisture storage. It is not possible to create a mwu(T) function." },
		// no storage function: the model cannot be evaluated
		{ plain, "Cannot create mwu(T) function." },
	};
	for (const Refusal & r : refusals) {
		SCOPED_TRACE(r.text);
		show(r.material(), MCTW::MFT_UnfrozenWaterSpline);
		// A new script for each material, so count() tells that this click opened exactly one box.
		ModalScript script({ click(QMessageBox::Ok) });
		button("pushButtonCreateModel")->click();
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_text.toStdString(), r.text);
		EXPECT_TRUE(tableRows(m_widget, 1).empty());
		EXPECT_EQ(m_material.toString(0, false), m_before);
	}
}


// The upper end of the default curve is log10 of KLEFF, so without the parameter no function can
// be built and the slot leaves with an exception. The test checks that this happens before
// anything is written.
TEST_F(MaterialFunctionsTest, CreateLiquidConductivityWithoutKLEFFChangesNothing) {
	MM::Material m = emptyBrick();
	m.m_paraTransport[MM::Material::KLEFF].clear();
	show(m, MCTW::MFT_LiquidConductivity);
	const SectionSignals emitted(m_widget);
	// Drops what was logged while the section was loaded, so that an error found below stems from
	// the click.
	m_messages.m_entries.clear();
	clickThroughEventLoop(m_widget, "on_pushButtonCreateModel_clicked");
	EXPECT_TRUE(tableRows(m_widget, 1).empty());
	EXPECT_TRUE(emitted.m_events.empty());
	EXPECT_EQ(m_material.toString(0, false), m_before);
	// logged by the event dispatch
	bool logged = false;
	for (const MessageCapture::Entry & e : m_messages.m_entries)
		if (e.type == KOR::MSG_ERROR && e.text.find("KOR::Exception caught.") != std::string::npos)
			logged = true;
	EXPECT_TRUE(logged);
	// The section is still empty after the failure, so Create has to stay available.
	EXPECT_TRUE(button("pushButtonCreateModel")->isEnabled());
}


TEST_F(MaterialFunctionsTest, CreateInSectionsWithoutTableWritesNothing) {
	// sd-(rh) without sd+(rh): section 6 shows no table, and Create must not remove sd-(rh)
	MM::Material m = brick();
	// Only sd+(rh) is removed; sd-(rh) stays in the material and thus in m_before, so the text
	// comparison below would reveal its loss.
	m.m_vaporContactResistance.m_functions[MM::VaporContactResistanceModel::F_SD_POS_RH].clear();
	const MCTW::MaterialFunctionType types[] = {
		MCTW::MFT_VaporResistancePlus, MCTW::MFT_VaporResistanceMinus, MCTW::MFT_MoistureStorageGauss,
		MCTW::MFT_MoistureStorageVanGenuchten };
	for (MCTW::MaterialFunctionType type : types) {
		SCOPED_TRACE(type);
		show(m, type);
		const SectionSignals emitted(m_widget);
		ASSERT_TRUE(button("pushButtonCreateModel")->isEnabled());
		button("pushButtonCreateModel")->click();
		// The signal is emitted although nothing is written, so receivers cannot take it as proof
		// of a changed material.
		EXPECT_EQ(emitted.joined(), "created(" + std::to_string(type) + ")");
		EXPECT_EQ(m_material.toString(0, false), m_before);
	}
}


TEST_F(MaterialFunctionsTest, RemoveClearsTheSectionAndCreateBringsTheDefaultBack) {
	show(brick(), MCTW::MFT_LiquidConductivity);
	const SectionSignals emitted(m_widget);
	button("pushButtonRemoveModel")->click();
	EXPECT_TRUE(lgKlTable(m_material).m_x.empty());
	EXPECT_TRUE(tableRows(m_widget, 1).empty());
	EXPECT_FALSE(ChartContent(m_widget, 1).m_hasModel);
	EXPECT_TRUE(button("pushButtonCreateModel")->isEnabled());
	EXPECT_FALSE(button("pushButtonRemoveModel")->isEnabled());
	button("pushButtonCreateModel")->click();
	// The default derived from the parameters comes back, not the curve that was removed: -8 is
	// log10 of KLEFF 1e-8.
	EXPECT_EQ(points(lgKlTable(m_material)), (Points{ { 0, -20 }, { 0.3, -8 } }));
	EXPECT_EQ(points(ChartContent(m_widget, 1)), (Points{ { 0, -20 }, { 0.3, -8 } }));
	EXPECT_EQ(emitted.joined(), "removed(13) created(13)");

	// the retention section removes both tables; a chart that never showed values shows the
	// created ones afterwards
	show(lgDlOnly(), MCTW::MFT_MoistureRetention);
	button("pushButtonRemoveModel")->click();
	EXPECT_TRUE(retentionTable(m_material).m_x.empty());
	button("pushButtonCreateModel")->click();
	// The table ends at 0.35 here and not at 0.3 as for emptyBrick(), since the limit follows the
	// material shown.
	EXPECT_EQ(points(inverseTable(m_material)), (Points{ { 0, 10 }, { 0.35, 0 } }));
	// Read only after Create, as the object is to describe the chart with the new values.
	const ChartContent chart2(m_widget, 2);
	EXPECT_TRUE(chart2.m_visible);
	EXPECT_EQ(points(chart2), (Points{ { 0, 10 }, { 0.35, 0 } }));
	EXPECT_EQ(chart2.m_xUnit, "m3/m3");
}


// Complete derives the empty table from the filled one by swapping the columns and reversing the
// rows: (0, 0.3), (5, 0.1) gives (0.1, 5), (0.3, 0). The filled table must stay as it was.
TEST_F(MaterialFunctionsTest, CompleteBuildsTheMissingRetentionTable) {
	MM::Material m = emptyBrick();
	retentionTable(m).read("0 5", "0.3 0.1");
	show(m, MCTW::MFT_MoistureRetention);
	const SectionSignals emitted(m_widget);
	ASSERT_TRUE(button("pushButtonComplete")->isEnabled());
	button("pushButtonComplete")->click();
	EXPECT_EQ(tableRows(m_widget, 2), (std::vector<std::string>{ "0.1|5", "0.3|0" }));
	EXPECT_EQ(points(inverseTable(m_material)), (Points{ { 0.1, 5 }, { 0.3, 0 } }));
	EXPECT_EQ(points(retentionTable(m_material)), (Points{ { 0, 0.3 }, { 5, 0.1 } }));
	EXPECT_EQ(emitted.joined(), "created(7)");
	EXPECT_FALSE(button("pushButtonComplete")->isEnabled());

	// both filled: nothing, no signal
	const std::string complete = m_material.toString(0, false);
	// The slot is invoked by name because click() has no effect on a disabled button. The call is
	// direct within the same thread, so its result can be checked on the next line.
	QMetaObject::invokeMethod(&m_widget, "on_pushButtonComplete_clicked");
	EXPECT_EQ(emitted.joined(), "created(7)");
	EXPECT_EQ(m_material.toString(0, false), complete);

	// the other way round
	MM::Material only2 = emptyBrick();
	inverseTable(only2).read("0.1 0.3", "5 0");
	show(only2, MCTW::MFT_MoistureRetention);
	button("pushButtonComplete")->click();
	EXPECT_EQ(points(retentionTable(m_material)), (Points{ { 0, 0.3 }, { 5, 0.1 } }));

	// in any other section it does nothing
	show(brick(), MCTW::MFT_SorptionIsotherm);
	QMetaObject::invokeMethod(&m_widget, "on_pushButtonComplete_clicked");
	EXPECT_EQ(m_material.toString(0, false), m_before);
}


TEST_F(MaterialFunctionsTest, ConvertDiffusivityWithoutInverseRetentionIsRefused) {
	show(lgDlOnly(), MCTW::MFT_LiquidConductivity);
	const SectionSignals emitted(m_widget);
	EXPECT_EQ(button("pushButtonConvertDlToKl")->toolTip(),
			  "Conversion is not possible: The material does not contain a capillary-pressure function pC(Theta_l).");
	// The button still reacts although its tooltip already rules the conversion out; the reason is
	// repeated in the box, which has to be answered.
	ModalScript script({ click(QMessageBox::Ok) });
	button("pushButtonConvertDlToKl")->click();
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_title, "Cannot create liquid conductivity function");
	EXPECT_EQ(script.m_seen[0].m_text, "The liquid diffusivity function cannot be converted to a liquid conductivity function.\n\n"
									   "The material does not contain a capillary-pressure function pC(Theta_l).");
	EXPECT_TRUE(emitted.m_events.empty());
	EXPECT_EQ(m_material.toString(0, false), m_before);
}


TEST_F(MaterialFunctionsTest, ConvertDiffusivityReplacesItByTheConductivity) {
	// the brick with lgDl (0.05, -10), (0.1, -9), (0.2, -8) instead of lgKl (within the range
	// where the storage function is steep enough for a conversion)
	MM::Material m = brick();
	lgKlTable(m).clear();
	lgDlTable(m).read("0.05 0.1 0.2", "-10 -9 -8");
	show(m, MCTW::MFT_LiquidConductivity);
	ASSERT_FALSE(button("pushButtonConvertDlToKl")->isHidden());
	EXPECT_EQ(button("pushButtonConvertDlToKl")->toolTip(),
			  "Create the liquid conductivity function from the liquid diffusivity and moisture storage functions");
	// the empty section shows the converted function as reference curve
	std::vector<double> theta;
	std::vector<double> converted;
	std::string error;
	// Works on the local m, so the shown material is untouched. The results serve as reference for
	// the chart now and for the stored table later.
	ASSERT_TRUE(MM::convertDlToKl(&m, theta, converted, error)) << error;
	EXPECT_EQ(ChartContent(m_widget, 1).m_y, converted);

	// No: nothing
	const SectionSignals emitted(m_widget);
	{
		// The inner scope ends this script before the one answering Yes is created, so the two
		// never overlap.
		ModalScript script({ click(QMessageBox::No) });
		button("pushButtonConvertDlToKl")->click();
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_title, "Replace liquid diffusivity function");
	}
	EXPECT_EQ(m_material.toString(0, false), m_before);
	EXPECT_TRUE(emitted.m_events.empty());

	// Yes: lgDl goes, lgKl comes
	ModalScript script({ click(QMessageBox::Yes) });
	button("pushButtonConvertDlToKl")->click();
	EXPECT_TRUE(lgDlTable(m_material).m_x.empty());
	// Exact equality holds because the slot must store the result of the same conversion without
	// resampling it.
	EXPECT_EQ(lgKlTable(m_material).m_x, theta);
	EXPECT_EQ(lgKlTable(m_material).m_y, converted);
	// at 0.2: Kl = RHO_W Dl / (dpl/dTheta_l), the slope between (0.15, -1e4 Pa) and (0.28, -100 Pa):
	// 1000 * 1e-8 / (9900 / 0.13) = 1.3131e-10 s
	EXPECT_NEAR(lgKlTable(m_material).m_y.back(), std::log10(1e-5 / (9900 / 0.13)), 1e-9);
	// Dropping lgDl is not reported as a removal; the replacement appears as one creation in the
	// conductivity section.
	EXPECT_EQ(emitted.joined(), "created(13)");
	EXPECT_EQ(tableRows(m_widget, 1).size(), 3u);
	EXPECT_TRUE(button("pushButtonConvertDlToKl")->isHidden()) << "no lgDl left";
}
