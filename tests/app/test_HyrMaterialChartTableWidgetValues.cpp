// Editing the values of the function section editor: the clipboard text, rows, typed cells,
// chart copies and the value calculator.

#include <cmath>

#include <QImage>
#include <QLineEdit>
#include <QStyleOptionViewItem>

#include "MaterialFunctionsFixture.h"

using namespace test;

namespace {

typedef std::vector<std::pair<double, double> > Points;

/*! RHO_W * R_VAPOR * T_DEFAULT (Pa): RH = exp(-pc / RRT). */
const double RRT = 1000 * 461.89 * 293.15;

/*! The program's number locale for one test. */
struct DefaultLocale {
	explicit DefaultLocale(const QLocale & locale) : m_previous(QLocale()) { QLocale::setDefault(locale); }
	~DefaultLocale() { QLocale::setDefault(m_previous); }
	QLocale m_previous;
};


/*! The brick with Kg(Theta_l) through the given points. */
MM::Material brickWithKg(const std::string & x, const std::string & y) {
	MM::Material m = brick();
	kgTable(m).read(x, y);
	return m;
}

} // namespace


TEST(HyrMaterialChartTableWidgetClipboard, ValuePairsFromText) {
	const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
	struct Case {
		const char *	text;
		Points			expected;
		const char *	error;
	};
	const Case cases[] = {
		{ "0\t1\n0,5\t2", { { 0, 1 }, { 0.5, 2 } }, "" },
		// blank lines and surrounding white space are skipped, a trailing line break too
		{ " 0\t1 \r\n\n0,5\t2\n", { { 0, 1 }, { 0.5, 2 } }, "" },
		{ "0\t1", {}, "Less than 2 value pairs. Text not valid." },
		{ "0\t1\n", {}, "Less than 2 value pairs. Text not valid." },
		{ "", {}, "Less than 2 value pairs. Text not valid." },
		{ "0\t1\n1\t\t2", {}, "'1  2' is not a valid value pair." },
		{ "0\t1\n1\t2\t3", {}, "'1 2 3' is not a valid value pair." },
		{ "0\t1\n1 2", {}, "'1 2' is not a valid value pair." },
		{ "0\t1\n1\tx", {}, "'x' is not a valid value pair." },
		{ "0\t1\n1\tnan", {}, "'nan' is not a valid value pair." },
		{ "0\t1\n1\tinf", {}, "'inf' is not a valid value pair." },
		// a group separator is no decimal separator
		{ "0\t1\n1.000\t2", {}, "'1.000' is not a valid value pair." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		std::vector<double> x = { 99 };
		std::vector<double> y = { 99 };
		QString error = "stale";
		const bool ok = HyrMaterialChartTableWidget::valuePairsFromText(c.text, x, y, error);
		EXPECT_EQ(ok, c.expected.size() > 0);
		EXPECT_EQ(error.toStdString(), c.error);
		Points read;
		for (std::size_t i = 0; i < x.size(); ++i)
			read.emplace_back(x[i], y[i]);
		EXPECT_EQ(read, c.expected);
	}
}


TEST_F(MaterialFunctionsTest, PasteReplacesTheValues) {
	const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
	show(brickWithKg("0 0.35", "1e-12 0"), MCTW::MFT_AirPermeability);
	const SectionSignals emitted(m_widget);
	QGuiApplication::clipboard()->setText("0\t3e-12\n0,2\t1e-12\n0,35\t0\n");
	button("toolButtonCopyFromClipboard1")->click();
	EXPECT_EQ(points(kgTable(m_material)), (Points{ { 0, 3e-12 }, { 0.2, 1e-12 }, { 0.35, 0 } }));
	// shown with the locale's decimal separator and exponent sign
	EXPECT_EQ(tableRows(m_widget, 1), (std::vector<std::string>{ "0|3E-12", "0,2|1E-12", "0,35|0" }));
	EXPECT_EQ(emitted.joined(), "changed(0)");
	EXPECT_EQ(table(1)->currentRow(), 0);

	// a text that is no table: a message, the values stay
	ModalScript script({ click(QMessageBox::Ok) });
	QGuiApplication::clipboard()->setText("0\t1\n1\tx");
	button("toolButtonCopyFromClipboard1")->click();
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_title, "Error while copy from clipboard");
	EXPECT_EQ(script.m_seen[0].m_text, "'x' is not a valid value pair.");
	EXPECT_EQ(points(kgTable(m_material)), (Points{ { 0, 3e-12 }, { 0.2, 1e-12 }, { 0.35, 0 } }));
	EXPECT_EQ(tableRows(m_widget, 1).size(), 3u);
}


TEST_F(MaterialFunctionsTest, CopyWritesOneLinePerRow) {
	const DefaultLocale c(QLocale::c());
	show(brickWithKg("0 0.25", "1.5 3.5"), MCTW::MFT_AirPermeability);
	button("toolButtonCopyToClipboard1")->click();
	EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "0\t1.5\n0.25\t3.5\n");

	// table 2 of the retention section copies its own values
	show(brick(), MCTW::MFT_MoistureRetention);
	button("toolButtonCopyToClipboard2")->click();
	EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "0\t12\n0.005\t8\n0.03\t6\n0.15\t4\n0.28\t2\n0.3\t0\n");
}


TEST_F(MaterialFunctionsTest, InsertAndRemoveRows) {
	const DefaultLocale c(QLocale::c());
	show(brickWithKg("0 1", "0 10"), MCTW::MFT_AirPermeability);
	QAbstractButton * insert = button("toolButtonInsertRow1");
	QAbstractButton * remove = button("toolButtonRemoveRow1");
	EXPECT_FALSE(insert->isEnabled()) << "no cell selected";
	select(1, 1);
	EXPECT_TRUE(insert->isEnabled());
	EXPECT_FALSE(remove->isEnabled()) << "two rows are the least";
	insert->click();
	EXPECT_EQ(points(kgTable(m_material)), (Points{ { 0, 0 }, { 0.5, 5 }, { 1, 10 } }));
	EXPECT_EQ(table(1)->currentRow(), 1);
	EXPECT_TRUE(remove->isEnabled());

	// removing the last row selects the row before it; at two rows removing stops
	const SectionSignals emitted(m_widget);
	select(1, 2);
	remove->click();
	EXPECT_EQ(points(kgTable(m_material)), (Points{ { 0, 0 }, { 0.5, 5 } }));
	EXPECT_EQ(table(1)->currentRow(), 1);
	EXPECT_FALSE(remove->isEnabled());
	remove->click();
	EXPECT_EQ(tableRows(m_widget, 1).size(), 2u);
	EXPECT_EQ(emitted.joined(), "changed(0)");

	// above the first row: a copy of it, which is not a valid table
	select(1, 0);
	insert->click();
	EXPECT_EQ(tableRows(m_widget, 1), (std::vector<std::string>{ "0|0", "0|0", "0.5|5" }));
	EXPECT_TRUE(m_widget.hasInvalidValues());
	EXPECT_EQ(points(kgTable(m_material)), (Points{ { 0, 0 }, { 0.5, 5 } }));
}


TEST_F(MaterialFunctionsTest, RowCountRepeatsOrDropsRowsAtTheEnd) {
	const DefaultLocale c(QLocale::c());
	show(brickWithKg("0 0.1 0.35", "3 2 1"), MCTW::MFT_AirPermeability);
	QSpinBox * rows = part<QSpinBox>(m_widget, "spinBoxRowCount1");
	EXPECT_EQ(rows->value(), 3);
	const SectionSignals emitted(m_widget);
	rows->setValue(5);
	EXPECT_EQ(tableRows(m_widget, 1), (std::vector<std::string>{ "0|3", "0.1|2", "0.35|1", "0.35|1", "0.35|1" }));
	EXPECT_EQ(table(1)->currentRow(), 4);
	EXPECT_EQ(m_material.toString(0, false), m_before) << "repeated x values are not written";
	EXPECT_TRUE(emitted.m_events.empty());
	rows->setValue(2);
	EXPECT_EQ(tableRows(m_widget, 1), (std::vector<std::string>{ "0|3", "0.1|2" }));
	EXPECT_EQ(points(kgTable(m_material)), (Points{ { 0, 3 }, { 0.1, 2 } }));
	EXPECT_EQ(emitted.joined(), "changed(0)");
	EXPECT_FALSE(m_widget.hasInvalidValues());
}


TEST_F(MaterialFunctionsTest, TypedCellsGoThroughTheDelegate) {
	const DefaultLocale c(QLocale::c());
	show(brickWithKg("0 0.35", "1e-12 0"), MCTW::MFT_AirPermeability);
	QTableWidget * t = table(1);
	QAbstractItemDelegate * delegate = t->itemDelegate();
	const QModelIndex cell = t->model()->index(1, 1);
	QStyleOptionViewItem option;
	option.rect = QRect(3, 4, 50, 20);
	QWidget * editor = delegate->createEditor(t->viewport(), option, cell);
	QtVela::ValidatingLineEdit * edit = qobject_cast<QtVela::ValidatingLineEdit *>(editor);
	ASSERT_NE(edit, nullptr);
	delegate->setEditorData(editor, cell);
	EXPECT_EQ(edit->text(), "0");
	delegate->updateEditorGeometry(editor, option, cell);
	EXPECT_EQ(editor->geometry(), QRect(3, 4, 50, 20));

	const SectionSignals emitted(m_widget);
	edit->setText("2e-13");
	delegate->setModelData(editor, t->model(), cell);
	EXPECT_EQ(points(kgTable(m_material)), (Points{ { 0, 1e-12 }, { 0.35, 2e-13 } }));
	EXPECT_EQ(ChartContent(m_widget, 1).m_y, (std::vector<double>{ 1e-12, 2e-13 }));
	EXPECT_EQ(emitted.joined(), "changed(0)");

	// a text that is no number stays in the cell only
	edit->setText("abc");
	delegate->setModelData(editor, t->model(), cell);
	EXPECT_EQ(t->item(1, 1)->text(), "abc");
	EXPECT_EQ(points(kgTable(m_material)), (Points{ { 0, 1e-12 }, { 0.35, 2e-13 } }));
	EXPECT_EQ(emitted.joined(), "changed(0)");
	// out of range
	edit->setText("1e40");
	EXPECT_FALSE(edit->isValid());
	delete editor;

	// table 2 has a delegate of its own
	show(brick(), MCTW::MFT_MoistureRetention);
	QTableWidget * t2 = table(2);
	QAbstractItemDelegate * delegate2 = t2->itemDelegate();
	EXPECT_NE(delegate2, t->itemDelegate());
	const QModelIndex cell2 = t2->model()->index(1, 0);
	QWidget * editor2 = delegate2->createEditor(t2->viewport(), option, cell2);
	qobject_cast<QLineEdit *>(editor2)->setText("0.01");
	delegate2->setModelData(editor2, t2->model(), cell2);
	EXPECT_EQ(m_material.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE].m_x[1], 0.01);
	delete editor2;
}


TEST_F(MaterialFunctionsTest, CopyChartAndChartData) {
	const DefaultLocale c(QLocale::c());
	// an empty section with a reference curve copies its titles and the reference values
	show(brick(), MCTW::MFT_VaporPermeability);
	button("pushButtonCopyData1")->click();
	const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
	ASSERT_EQ(lines.size(), 102);
	EXPECT_EQ(lines[0], "Moisture content in [m3/m3]\tLogarithmic vapor permeability in [log(s)]");
	EXPECT_EQ(lines[1], "0\t-10.7108");
	EXPECT_EQ(lines[101], "");

	// a section with values copies them
	show(brickWithKg("0 0.25", "1.5 3.5"), MCTW::MFT_AirPermeability);
	button("pushButtonCopyData1")->click();
	EXPECT_EQ(QGuiApplication::clipboard()->text(), "Moisture content in [m3/m3]\tAir permeability in [s]\n0\t1.5\n0.25\t3.5\n");

	// without values and reference curve the clipboard keeps its text
	show(brick(), MCTW::MFT_ThermalConductivityTemperature);
	QGuiApplication::clipboard()->setText("kept");
	button("pushButtonCopyData1")->click();
	EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");

	// the chart as a picture
	show(brick(), MCTW::MFT_LiquidConductivity);
	m_widget.resize(900, 500);
	ModalScript script({ click(QMessageBox::Ok) });
	button("pushButtonExportChart")->click();
	EXPECT_EQ(script.count(), 1) << "the chart announces the copy";
	EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}


// *** value calculator ***

TEST_F(MaterialFunctionsTest, RetentionCalculator) {
	const DefaultLocale c(QLocale::c());
	show(brick(), MCTW::MFT_MoistureRetention);
	// start values from row 1: pC 2, RH at pC 2, Theta_l 0.28; table 2: Theta_l 0.005, pC 8, RH at pC 8
	EXPECT_EQ(input("lineEditValue1_1")->value(), 2);
	EXPECT_NEAR(input("lineEditValue1_2")->value(), std::exp(-100 / RRT), 1e-12);
	EXPECT_EQ(input("lineEditValue1_3")->value(), 0.28);
	EXPECT_EQ(input("lineEditValue2_1")->value(), 0.005);
	EXPECT_EQ(input("lineEditValue2_2")->value(), 8);
	EXPECT_NEAR(input("lineEditValue2_3")->value(), std::exp(-1e8 / RRT), 1e-12);
	EXPECT_EQ(part<QLabel>(m_widget, "labelValue1_2")->text(), "RH\n[-]");
	EXPECT_EQ(part<QLabel>(m_widget, "labelValue2_3")->text(), "RH\n[-]");
	EXPECT_TRUE(input("lineEditValue1_3")->isReadOnly());
	EXPECT_FALSE(input("lineEditValue1_2")->isReadOnly());
	EXPECT_TRUE(input("lineEditValue2_2")->isReadOnly());

	// moisture content 0.2 in table 2: pC from (0.15, 4), (0.28, 2): 4 - 2 * 0.05 / 0.13
	enter("lineEditValue2_1", "0.2");
	const double pC = 4 - 2 * 0.05 / 0.13;
	EXPECT_NEAR(input("lineEditValue2_2")->value(), pC, 1e-9);
	const double rh = input("lineEditValue2_3")->value();
	EXPECT_NEAR(rh, std::exp(-std::pow(10.0, pC) / RRT), 1e-12);
	EXPECT_GT(rh, 0);
	EXPECT_LT(rh, 1);

	// relative humidity 0.5: pc = -ln 0.5 * 1000 * 461.89 * 293.15 = 93 854 244.8 Pa, pC 7.97245;
	// Theta_l between (6, 0.03) and (8, 0.005)
	enter("lineEditValue1_2", "0.5");
	const double pC05 = std::log10(-std::log(0.5) * RRT);
	EXPECT_NEAR(pC05, 7.97245, 1e-5);
	EXPECT_NEAR(input("lineEditValue1_1")->value(), pC05, 1e-12);
	EXPECT_NEAR(input("lineEditValue1_3")->value(), 0.03 - (pC05 - 6) / 2 * 0.025, 1e-9);
	// saturated air: pc 1 Pa; below the smallest humidity: the lowest capillary pressure
	enter("lineEditValue1_2", "1");
	EXPECT_EQ(input("lineEditValue1_1")->value(), 0);
	enter("lineEditValue1_2", "0");
	EXPECT_NEAR(input("lineEditValue1_1")->value(), std::log10(10635410.2860577 * 293.15), 1e-9);

	// pC 4: the table's own point
	enter("lineEditValue1_1", "4");
	EXPECT_NEAR(input("lineEditValue1_2")->value(), std::exp(-1e4 / RRT), 1e-12);
	EXPECT_NEAR(input("lineEditValue1_3")->value(), 0.15, 1e-12);

	// the calculator never changes the tables or the material
	EXPECT_EQ(tableRows(m_widget, 1).size(), 6u);
	EXPECT_EQ(tableRows(m_widget, 2)[1], "0.005|8");
	EXPECT_EQ(m_material.toString(0, false), m_before);
}


TEST_F(MaterialFunctionsTest, FunctionCalculators) {
	const DefaultLocale c(QLocale::c());
	struct Case {
		const char *				name;
		MCTW::MaterialFunctionType	type;
		const char *				argument;
		double						result;
	};
	const Case cases[] = {
		// Kg(Theta_l) (0, 1e-12), (0.35, 0) at 0.1
		{ "Kg", MCTW::MFT_AirPermeability, "0.1", 1e-12 * 0.25 / 0.35 },
		// lgKl (0.2, -10), (0.3, -8) at 0.25: 10^-9, the conductivity itself
		{ "Kl", MCTW::MFT_LiquidConductivity, "0.25", 1e-9 },
		// MEW 10 only: Kv0 (0.35 - 0.1) / 0.35
		{ "Kv standard", MCTW::MFT_VaporPermeabilityStandard, "0.1", 2.662e-5 / (10 * 461.89 * 296.15) * 0.25 / 0.35 },
	};
	for (const Case & k : cases) {
		SCOPED_TRACE(k.name);
		show(brick(), k.type);
		EXPECT_EQ(shownInputs(m_widget), 2);
		input("lineEditValue1_1")->setEnabled(true);
		enter("lineEditValue1_1", k.argument);
		EXPECT_NEAR(input("lineEditValue1_2")->value() / k.result, 1, 1e-9);
	}
	// the standard model's inputs stay disabled; the others start with the first row
	show(brick(), MCTW::MFT_VaporPermeabilityStandard);
	EXPECT_FALSE(input("lineEditValue1_1")->isEnabled());
	show(brick(), MCTW::MFT_LiquidConductivity);
	EXPECT_TRUE(input("lineEditValue1_1")->isEnabled());
	EXPECT_EQ(input("lineEditValue1_1")->value(), 0);
	EXPECT_EQ(input("lineEditValue1_2")->value(), -20);
	EXPECT_EQ(part<QLabel>(m_widget, "labelValue1_2")->text(), "Kl\n[log(s)]");
	// a moisture content beyond THETA_EFF is refused and computes nothing
	enter("lineEditValue1_1", "0.5");
	EXPECT_FALSE(input("lineEditValue1_1")->isValid());
	EXPECT_EQ(input("lineEditValue1_2")->value(), -20);

	// an empty section: disabled inputs showing 0
	show(brick(), MCTW::MFT_LiquidDiffusivity);
	EXPECT_FALSE(input("lineEditValue1_1")->isEnabled());
	EXPECT_EQ(input("lineEditValue1_1")->text(), "0");
}


TEST_F(MaterialFunctionsTest, ThermalConductivityCalculatorWithStorage) {
	const DefaultLocale c(QLocale::c());
	show(brick(), MCTW::MFT_ThermalConductivityMoisture);
	ASSERT_EQ(shownInputs(m_widget), 3);
	// Theta_l 0.15 lies at pC 4 of the retention table; lambda(Theta_l) (0, 0.6), (0.3, 1.2): 0.9
	enter("lineEditValue1_1", "0.15");
	EXPECT_NEAR(input("lineEditValue1_2")->value(), std::exp(-1e4 / RRT), 1e-9);
	EXPECT_NEAR(input("lineEditValue1_3")->value(), 0.9, 1e-12);
	// and back from the humidity
	enter("lineEditValue1_2", QString::number(std::exp(-1e4 / RRT), 'g', 17));
	EXPECT_NEAR(input("lineEditValue1_1")->value(), 0.15, 1e-6);
	EXPECT_NEAR(input("lineEditValue1_3")->value(), 0.9, 1e-5);

	// without storage function: two inputs, the conductivity in input 2
	MM::Material m = plain();
	m.m_thermalTransport[MM::MD_U].m_functions[MM::ThermalTransport::F_LAMBDA_THETAL].read("0 0.35", "0.5 1");
	show(m, MCTW::MFT_ThermalConductivityMoisture);
	ASSERT_EQ(shownInputs(m_widget), 2);
	enter("lineEditValue1_1", "0.175");
	EXPECT_NEAR(input("lineEditValue1_2")->value(), 0.75, 1e-12);
	// the humidity input is read-only here and computes nothing
	EXPECT_TRUE(input("lineEditValue1_2")->isReadOnly());
}
