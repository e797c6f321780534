// Typed numbers in the spin boxes of the program and in the 2D construction dialog's guide input,
// under a German and an English number locale: each is read as every number input of the program
// reads it (the locale's decimal sign or a point; a group separator never guessed), so that a
// German "0.25" is a quarter and not 25. Typed key by key, a text is taken when the editing ends
// (Return, leaving the box), never from a text on its way ("1.000" of "1.000,5"); one that is not a
// number the box holds (outside its range, more decimals than it has) is refused with a word at the
// box, which shows its previous value again.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>

#include <gtest/gtest.h>

#include <HYGRION_MaterialReference.h>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_Locale.h>
#include <QtVela_NumberInputDialog.h>
#include <QtVela_RefusalNote.h>
#include <QtVela_Report.h>
#include <QtVela_ReportPreview.h>
#include <QtVela_ReportPreviewPageWidget.h>
#include <QtVela_ValidatingInputBase.h>
#include <QtVela_ValidatingLineEdit.h>

#include "AppTestSupport.h"
#include "BoundaryConditionDialogDriver.h"
#include "BoundaryConditionPageFixture.h"
#include "GermanTexts.h"
#include "TestLocale.h"
#include "ToolBoxTestSupport.h"
#include "HyrBoundaryConditionEditDialog.h"
#include "HyrBoundaryConditionWidgetHeatCondPipeModel.h"
#include "HyrInput2DConstructionDialog.h"
#include "HyrInput2DConstructionSettingsDialog.h"
#include "HyrNewProjectLayer.h"
#include "HyrNewProjectWPGeometry.h"
#include "HyrPreview3DOptionsDialog.h"
#include "HyrReportOutputHelper.h"
#include "HyrReportPreviewMoistAccumulationSettingsWidget.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"
#include "HyrReportSketchDialog.h"
#include "HyrSimulationView.h"
#include "LayerTableItemDelegate.h"
#include "SimulationTestSupport.h"
#include "WizardTestSupport.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

struct TypedCase {
	QLocale::Language	m_language;
	const char *		m_text;
	/*! Whether the input takes the text (a number it holds); a refused one leaves its value as it was. */
	bool				m_read;
	double				m_value;
};

const TypedCase TYPED_CASES[] = {
	{ QLocale::German, "0,25", true, 0.25 },
	{ QLocale::German, "0.25", true, 0.25 },		// the point is a decimal point, not a group separator
	{ QLocale::German, "1.000,5", false, 0 },		// a group separator is never guessed
	{ QLocale::German, "25", true, 25 },
	{ QLocale::English, "0,25", false, 0 },
	{ QLocale::English, "0.25", true, 0.25 },
	{ QLocale::English, "1.000,5", false, 0 },
	{ QLocale::English, "25", true, 25 },
};

/*! The value a spin box holds before the text is typed. */
const double BEFORE = 7;

std::string caseName(const TypedCase & c) {
	return QLocale::languageToString(c.m_language).toStdString() + " \"" + c.m_text + "\"";
}

/*! The text put into the box's field as a whole (as pasted), then the editing ended as leaving
	the field ends it; the box's value afterwards. The range and decimals are widened so that
	every case of the table lies within them.
*/
double valueAfterTyping(QDoubleSpinBox * box, const QString & text) {
	box->setRange(-1000, 1000);
	box->setDecimals(3);
	box->setValue(BEFORE);
	QLineEdit * field = box->findChild<QLineEdit *>();
	EXPECT_NE(field, nullptr);
	if (field == nullptr)
		return BEFORE;
	field->setText(text);
	box->interpretText();
	return box->value();
}

} // namespace


TEST(HyrTypedNumbers, SpinBoxesReadTheTextAsEveryNumberInputDoes) {
	for (const TypedCase & c : TYPED_CASES) {
		const test::DefaultLocale locale{ QLocale(c.m_language) };
		// the widgets made after the locale is set, as the program makes them after its start
		HyrBoundaryConditionWidgetHeatCondPipeModel pipe;
		HyrPreview3DOptionsDialog preview3D(nullptr);
		HyrReportPreviewMoistAccumulationSettingsWidget accumulation(nullptr);
		QWidget sketchPage;
		const std::vector<HYGRION::MaterialReference> materials(1);
		std::vector<HyrNewProjectLayer> layers{ HyrNewProjectLayer(0.1, "") };
		LayerTableItemDelegate delegate(&materials, &layers, nullptr);
		QStandardItemModel layerTable(1, 2);
		QWidget table;
		const std::unique_ptr<QWidget> layerEditor(delegate.createEditor(&table, QStyleOptionViewItem(), layerTable.index(0, 0)));

		const struct {
			const char *		m_name;
			QDoubleSpinBox *	m_box;
		} boxes[] = {
			{ "pipe model fraction", pipe.findChild<QDoubleSpinBox *>("doubleSpinBoxModelFraction") },
			{ "pipe glycol content", pipe.findChild<QDoubleSpinBox *>("doubleSpinBoxGlycolContent") },
			{ "3D preview wheel zoom", preview3D.findChild<QDoubleSpinBox *>("doubleSpinBoxWheelZoomFactor") },
			{ "accumulation stability", accumulation.findChild<QDoubleSpinBox *>("doubleSpinBoxStabilityPercentage") },
			{ "report sketch scale", newSketchScaleSpinBox(&sketchPage, 5, 1) },
			{ "layer thickness", qobject_cast<QDoubleSpinBox *>(layerEditor.get()) },
		};
		for (const auto & b : boxes) {
			ASSERT_NE(b.m_box, nullptr) << b.m_name;
			EXPECT_EQ(valueAfterTyping(b.m_box, c.m_text), c.m_read ? c.m_value : BEFORE) << b.m_name << ", " << caseName(c);
		}
	}
}


TEST(HyrTypedNumbers, GuideInputReadsTheTextAsEveryNumberInputDoes) {
	for (const TypedCase & c : TYPED_CASES) {
		const test::DefaultLocale locale{ QLocale(c.m_language) };
		test::SettingsScope settings;
		HyrInput2DConstructionDialog dialog(nullptr);
		bool heldBack = false;
		QString told;
		// a note of an input of an earlier test (a window never shown keeps it for its time) is
		// none of this dialog's
		QtVela::RefusalNote::hide();
		test::ModalScript script({ [&c, &heldBack, &told](QWidget * w) {
			QtVela::NumberInputDialog * input = qobject_cast<QtVela::NumberInputDialog *>(w);
			ASSERT_NE(input, nullptr);
			input->spinBox()->findChild<QLineEdit *>()->setText(c.m_text);
			QPushButton * ok = input->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
			ok->click();
			// a refused text holds OK back: the dialog stays open with the text and says why
			heldBack = input->isVisible();
			told = QtVela::DoubleSpinBox::refusalShown();
			if (input->isVisible()) {
				EXPECT_EQ(input->spinBox()->text().toStdString(), c.m_text) << caseName(c);
				input->reject();
			}
		} });
		dialog.onAddHorizontalGuide();
		EXPECT_EQ(script.count(), 1) << caseName(c);
		EXPECT_EQ(heldBack, !c.m_read) << caseName(c);
		EXPECT_EQ(told.isEmpty(), c.m_read) << caseName(c);
		EXPECT_EQ(dialog.horizontalGuides(), c.m_read ? std::vector<double>{ c.m_value } : std::vector<double>())
			<< caseName(c);
	}
}


// --- Typed key by key, taken when the editing ends ---

namespace {

/*! How the editing of a typed text ends. */
enum EditEnd { END_RETURN, END_LEAVE };

const char * endName(EditEnd end) {
	return end == END_RETURN ? "Return" : "leaving the box";
}

/*! Texts typed key by key into a box of 2 decimals and the range -1000 to 1000. */
const TypedCase KEY_CASES[] = {
	{ QLocale::German, "1.000,5", false, 0 },	// "1.000" on the way would read as 1
	{ QLocale::German, "0,25", true, 0.25 },
	{ QLocale::German, "0.25", true, 0.25 },
	{ QLocale::German, "25", true, 25 },
	{ QLocale::German, "2,5e-3", false, 0 },	// 0.0025: more decimals than the box has
	{ QLocale::German, "2,5e2", true, 250 },
	{ QLocale::German, "1,255", false, 0 },		// not cut to 1,25
	{ QLocale::German, "75.0,3", false, 0 },	// "75.0" on the way would read as 75
	{ QLocale::English, "1.000,5", false, 0 },
	{ QLocale::English, "0,25", false, 0 },
	{ QLocale::English, "0.25", true, 0.25 },
	{ QLocale::English, "25", true, 25 },
	{ QLocale::English, "2,5e-3", false, 0 },
	{ QLocale::English, "2.5e-3", false, 0 },
	{ QLocale::English, "1,255", false, 0 },
	{ QLocale::English, "1.255", false, 0 },
	{ QLocale::English, "75.0,3", false, 0 },
};

/*! A focusable widget of the box's window outside the box, to leave the box for. */
QWidget * elsewhere(QWidget * box) {
	for (QWidget * w : box->window()->findChildren<QWidget *>()) {
		if (w == box || box->isAncestorOf(w) || w->isAncestorOf(box) || w->focusProxy() != nullptr)
			continue;
		if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
			return w;
	}
	return nullptr;
}

/*! Types the text key by key into the box (its text selected, as a user selects it to type
	over it) and ends the editing.
*/
void typeByKey(QAbstractSpinBox * box, const QString & text, EditEnd end) {
	box->setFocus(Qt::OtherFocusReason);
	box->selectAll();
	QTest::keyClicks(box, text);
	if (end == END_RETURN) {
		QTest::keyClick(box, Qt::Key_Return);
	}
	else {
		QWidget * other = elsewhere(box);
		ASSERT_NE(other, nullptr);
		other->setFocus(Qt::TabFocusReason);
	}
	// an item view commits its editor after the key and closes it later
	QCoreApplication::processEvents();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/*! One number box of the program in its owner: the box (for the layer table the editor, opened
	by the call), what the owner saved of its value, and a number beyond its range as typed.
*/
struct NumberBox {
	std::string						m_name;
	QWidget *						m_window;
	std::function<QDoubleSpinBox *()>	m_open;
	std::function<double()>			m_saved;
	/*! Sets the value the owner holds before the typing. */
	std::function<void(double)>		m_preset;
	const char *					m_beyond;
};

/*! The program's number boxes in their owners, made under the current default locale as the
	program makes them after its start.
*/
class NumberBoxes {
public:
	explicit NumberBoxes(HYGRION::Project & project) {
		// the pipe with glycol: both of its boxes stored
		project.m_conditions.m_ccList.clear();
		test::addClimateCondition(project, "Supply T", ClimateCond::CC_TEMPERATURE);
		m_pipeHeld = test::resetCondition("Pipe", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_PIPECOLLECTOR);
		m_pipeHeld.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Supply T";
		m_pipeHeld.m_ccReferences[ClimateCond::CC_MASS_FLOW_RATE] = "0.1 kg/s";
		test::setPara(m_pipeHeld, BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION, 50, "%");
		test::setIntPara(m_pipeHeld, BoundaryCond::IP_HP_GLYCOL_KIND, 2);
		test::setPara(m_pipeHeld, BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT, 30, "%");
		test::setFlag(m_pipeHeld, BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE, true);
		m_pipe.setKind(m_pipeHeld.m_kind);
		m_pipe.populateUi(m_pipeHeld);

		m_output.m_moistureBalance = true;
		m_output.m_resultsAvailable = true;
		m_output.m_moistAccumulationTotal = true;
		HyrReportOutputHelper::MoistMassSeries total;
		total.m_kind = HyrReportOutputHelper::MoistMassSeries::MK_TOTAL;
		total.m_layerIndex = -1;
		m_output.m_moistMassSeries = { total };
		m_accumulation.setup(&m_reportSettings, &m_output, &m_reportProject);

		QVBoxLayout * sketchLayout = new QVBoxLayout(&m_sketchHost);
		m_sketchScale = newSketchScaleSpinBox(&m_sketchHost, 2.0, 1.0);
		sketchLayout->addWidget(m_sketchScale);
		sketchLayout->addWidget(new QLineEdit(&m_sketchHost));
		storeConstructionSketchScale(&m_reportSettings, m_sketchScale->value(), false);
		// as the sketch pages store it
		QObject::connect(m_sketchScale, &QDoubleSpinBox::valueChanged, &m_sketchHost,
						 [this](double value) { storeConstructionSketchScale(&m_reportSettings, value, false); });

		QVBoxLayout * layerLayout = new QVBoxLayout(&m_layerHost);
		m_layerTable = new QTableWidget(1, 2, &m_layerHost);
		m_layerTable->setItemDelegate(new LayerTableItemDelegate(&m_materials, &m_layers, m_layerTable));
		m_layerTable->setItem(0, 0, new QTableWidgetItem(QtVela::Locale().toString(0.1, 'f', 3)));
		m_layerTable->setItem(0, 1, new QTableWidgetItem("Brick"));
		layerLayout->addWidget(m_layerTable);
		layerLayout->addWidget(new QLineEdit(&m_layerHost));

		for (QWidget * w : { static_cast<QWidget *>(&m_pipe), static_cast<QWidget *>(&m_preview3D),
							 static_cast<QWidget *>(&m_accumulation), &m_sketchHost, &m_layerHost })
			w->show();
	}

	std::vector<NumberBox> boxes() {
		const auto child = [](QWidget & owner, const char * name) {
			return [&owner, name]() { return owner.findChild<QDoubleSpinBox *>(name); };
		};
		const auto pipeSaved = [this](BoundaryCond::para_t para) {
			return [this, para]() {
				BoundaryCond stored = test::resetLike(m_pipeHeld);
				m_pipe.storeInput(stored);
				return stored.m_para[para].value * 100;
			};
		};
		const auto setBox = [](QWidget & owner, const char * name) {
			return [&owner, name](double v) { owner.findChild<QDoubleSpinBox *>(name)->setValue(v); };
		};
		return {
			{ "pipe model fraction", &m_pipe, child(m_pipe, "doubleSpinBoxModelFraction"),
			  pipeSaved(BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION), setBox(m_pipe, "doubleSpinBoxModelFraction"), "250" },
			{ "pipe glycol content", &m_pipe, child(m_pipe, "doubleSpinBoxGlycolContent"),
			  pipeSaved(BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT), setBox(m_pipe, "doubleSpinBoxGlycolContent"), "75" },
			{ "3D preview wheel zoom", &m_preview3D, child(m_preview3D, "doubleSpinBoxWheelZoomFactor"),
			  [this]() { return m_preview3D.wheelZoomFactor(); }, setBox(m_preview3D, "doubleSpinBoxWheelZoomFactor"), "1" },
			{ "accumulation stability", &m_accumulation, child(m_accumulation, "doubleSpinBoxStabilityPercentage"),
			  [this]() { return m_reportSettings.m_moistureAccumulationCheckPercentage; },
			  setBox(m_accumulation, "doubleSpinBoxStabilityPercentage"), "25" },
			{ "report sketch scale", &m_sketchHost, [this]() { return m_sketchScale; },
			  [this]() { return m_reportSettings.sketchSettings(4, 1).m_reportScaleFactor; },
			  [this](double v) { m_sketchScale->setValue(v); }, "25" },
			{ "layer thickness", &m_layerHost,
			  [this]() {
				  m_layerTable->setFocus();
				  m_layerTable->setCurrentCell(0, 0);
				  const QModelIndex cell = m_layerTable->model()->index(0, 0);
				  m_layerTable->edit(cell);
				  return qobject_cast<QDoubleSpinBox *>(m_layerTable->indexWidget(cell));
			  },
			  // the layer list the page builds the project from, and the same number in the cell
			  [this]() {
				  bool ok = false;
				  const double cell = QtVela::QString2Double(m_layerTable->item(0, 0)->text(), &ok);
				  EXPECT_TRUE(ok && cell == m_layers[0].m_thickness) << m_layerTable->item(0, 0)->text().toStdString();
				  return m_layers[0].m_thickness;
			  },
			  [this](double v) {
				  m_layers[0].m_thickness = v;
				  m_layerTable->item(0, 0)->setText(QtVela::Locale().toString(v, 'f', 3));
			  }, "150" },
		};
	}

private:
	BoundaryCond									m_pipeHeld;
	HyrBoundaryConditionWidgetHeatCondPipeModel		m_pipe;
	HyrPreview3DOptionsDialog						m_preview3D{ nullptr };
	HyrReportSettings								m_reportSettings;
	HyrReportOutputHelper							m_output;
	HyrReportProjectHelper							m_reportProject;
	HyrReportPreviewMoistAccumulationSettingsWidget	m_accumulation{ nullptr };
	QWidget											m_sketchHost;
	QDoubleSpinBox *								m_sketchScale = nullptr;
	const std::vector<HYGRION::MaterialReference>	m_materials = std::vector<HYGRION::MaterialReference>(1);
	std::vector<HyrNewProjectLayer>					m_layers{ HyrNewProjectLayer(0.1, "Brick") };
	QWidget											m_layerHost;
	QTableWidget *									m_layerTable = nullptr;
};

/*! Shows and activates the box's window (a Return may have closed a dialog), so that leaving
	the box moves the focus as a user does.
*/
void activate(QWidget * window) {
	window->show();
	window->activateWindow();
	EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

/*! Checks what the box and its owner hold after a text typed into it; 'before' is the value
	held before.
*/
void expectHeld(const NumberBox & b, QDoubleSpinBox * box, bool taken, double value, double before,
				const std::string & what)
{
	const double expected = taken ? value : before;
	// the layer table's editor is closed once it committed its value
	if (box != nullptr) {
		EXPECT_EQ(box->value(), expected) << what;
	}
	EXPECT_DOUBLE_EQ(b.m_saved(), expected) << what;
	// a refusal is told at the box
	EXPECT_EQ(QtVela::DoubleSpinBox::refusalShown().isEmpty(), taken)
		<< what << ": " << QtVela::DoubleSpinBox::refusalShown().toStdString();
}

class TypedByKey : public test::BoundaryConditionPage {};

} // namespace


TEST_F(TypedByKey, EveryNumberBoxTakesTheTextWhenTheEditingEnds) {
	const double BEFORE_VALUE = 7;
	for (const EditEnd end : { END_RETURN, END_LEAVE }) {
		for (const QLocale::Language language : { QLocale::German, QLocale::English }) {
			const test::DefaultLocale locale{ QLocale(language) };
			NumberBoxes owners(project());
			for (NumberBox & b : owners.boxes()) {
				for (const TypedCase & c : KEY_CASES) {
					if (c.m_language != language)
						continue;
					activate(b.m_window);
					const std::string what = b.m_name + ", " + caseName(c)
											 + ", " + endName(end);
					b.m_preset(BEFORE_VALUE);
					QDoubleSpinBox * box = b.m_open();
					ASSERT_NE(box, nullptr) << what;
					ASSERT_TRUE(box->isEnabled() && box->isVisible()) << what;
					// a box of 2 decimals for the table
					box->setRange(-1000, 1000);
					box->setDecimals(2);
					box->setValue(BEFORE_VALUE);
					ASSERT_DOUBLE_EQ(b.m_saved(), BEFORE_VALUE) << what;
					typeByKey(box, c.m_text, end);
					expectHeld(b, b.m_name == "layer thickness" ? nullptr : box, c.m_read, c.m_value, BEFORE_VALUE, what);
				}
			}
		}
	}
}


TEST_F(TypedByKey, ANumberBeyondTheRangeIsRefusedInEveryNumberBox) {
	for (const EditEnd end : { END_RETURN, END_LEAVE }) {
		for (const QLocale::Language language : { QLocale::German, QLocale::English }) {
			const test::DefaultLocale locale{ QLocale(language) };
			NumberBoxes owners(project());
			for (NumberBox & b : owners.boxes()) {
				activate(b.m_window);
				const std::string what = b.m_name + ", " + QLocale::languageToString(language).toStdString() + " \""
										 + b.m_beyond + "\", " + endName(end);
				QDoubleSpinBox * box = b.m_open();
				ASSERT_NE(box, nullptr) << what;
				const double before = box->value();
				ASSERT_DOUBLE_EQ(b.m_saved(), before) << what;
				typeByKey(box, b.m_beyond, end);
				expectHeld(b, b.m_name == "layer thickness" ? nullptr : box, false, 0, before, what);
			}
		}
	}
}


TEST_F(TypedByKey, GuideInputTakesTheTextWhenTheEditingEnds) {
	const double BEFORE_VALUE = 7;
	struct GuideCase {
		TypedCase		m_case;
		/*! The box as the dialog makes it (3 decimals, -1000000 to 1000000) instead of 2 decimals. */
		bool		m_asMade;
	};
	std::vector<GuideCase> cases;
	for (const TypedCase & c : KEY_CASES)
		cases.push_back({ c, false });
	cases.push_back({ { QLocale::German, "2000000", false, 0 }, true });
	cases.push_back({ { QLocale::English, "2000000", false, 0 }, true });
	for (const EditEnd end : { END_RETURN, END_LEAVE }) {
		for (const GuideCase & g : cases) {
			const TypedCase & c = g.m_case;
			const std::string what = caseName(c) + ", " + endName(end)
									 + (g.m_asMade ? ", as made" : "");
			const test::DefaultLocale locale{ QLocale(c.m_language) };
			HyrInput2DConstructionDialog dialog(nullptr);
			double before = 0;
			double held = 0;
			bool closedByReturn = false;
			QString refusal;
			test::ModalScript script({ [&](QWidget * w) {
				QtVela::NumberInputDialog * input = qobject_cast<QtVela::NumberInputDialog *>(w);
				ASSERT_NE(input, nullptr);
				QtVela::DoubleSpinBox * box = input->spinBox();
				if (!g.m_asMade) {
					box->setRange(-1000, 1000);
					box->setDecimals(2);
					box->setValue(BEFORE_VALUE);
				}
				before = box->value();
				activate(input);
				QPushButton * ok = input->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
				box->setFocus(Qt::OtherFocusReason);
				box->selectAll();
				QTest::keyClicks(box, c.m_text);
				if (end == END_RETURN)
					QTest::keyClick(box, Qt::Key_Return);
				else
					elsewhere(box)->setFocus(Qt::TabFocusReason);
				closedByReturn = !input->isVisible();
				held = box->value();
				refusal = QtVela::DoubleSpinBox::refusalShown();
				if (!input->isVisible())
					return;
				// a refused text stays: OK is held back with the note, the focus back in the box
				if (!c.m_read) {
					EXPECT_EQ(box->text().toStdString(), c.m_text) << what;
					ok->click();
					EXPECT_TRUE(input->isVisible()) << what;
					EXPECT_EQ(QApplication::focusWidget(), box) << what;
					EXPECT_EQ(QtVela::DoubleSpinBox::refusalShown(), refusal) << what;
				}
				if (input->isVisible())
					ok->click();
				// still refused: given up with Cancel
				if (input->isVisible())
					input->reject();
			} });
			dialog.onAddHorizontalGuide();
			EXPECT_EQ(script.count(), 1) << what;
			const double expected = c.m_read ? c.m_value : before;
			EXPECT_EQ(held, expected) << what;
			EXPECT_EQ(refusal.isEmpty(), c.m_read) << what;
			// a Return on a refused text leaves the dialog open
			if (end == END_RETURN) {
				EXPECT_EQ(closedByReturn, c.m_read) << what;
			}
			EXPECT_EQ(dialog.horizontalGuides(), c.m_read ? std::vector<double>{ expected } : std::vector<double>()) << what;
		}
	}
}


TEST_F(TypedByKey, TheAreaSizeIsOneItsNumberBoxHolds) {
	m_settings.m_settings.m_input2DConstructionAreaWidth = 4;
	m_settings.m_settings.m_input2DConstructionAreaHeight = 3;
	const TypedCase cases[] = {
		{ QLocale::German, "2,55", true, 2.55 },
		{ QLocale::German, "2.55", true, 2.55 },
		{ QLocale::German, "1,255", false, 0 },		// the area's box has 2 decimals
		{ QLocale::German, "1.000,5", false, 0 },
		{ QLocale::German, "1000", true, 1000 },
		{ QLocale::German, "5000", false, 0 },		// beyond the area's box
		{ QLocale::English, "2.55", true, 2.55 },
		{ QLocale::English, "1.255", false, 0 },
		{ QLocale::English, "1,255", false, 0 },
		{ QLocale::English, "5000", false, 0 },
	};
	for (const TypedCase & c : cases) {
		const std::string what = caseName(c);
		const test::DefaultLocale locale{ QLocale(c.m_language) };
		HyrInput2DConstructionDialog dialog(nullptr);
		QString told;
		test::ModalScript script({ [&](QWidget * w) {
			HyrInput2DConstructionSettingsDialog * d = qobject_cast<HyrInput2DConstructionSettingsDialog *>(w);
			ASSERT_NE(d, nullptr);
			d->edit(1)->selectAll();
			QTest::keyClicks(d->edit(1), c.m_text);
			told = d->edit(1)->toolTip();
			d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
			// a refused size holds OK back
			EXPECT_EQ(d->isVisible(), !c.m_read) << what;
			if (d->isVisible())
				d->reject();
		} });
		dialog.onSettings();
		EXPECT_EQ(script.count(), 1) << what;
		EXPECT_DOUBLE_EQ(dialog.areaHeight(), c.m_read ? c.m_value : 3) << what;
		EXPECT_DOUBLE_EQ(dialog.areaWidth(), 4) << what;
		// the input names the refusal
		EXPECT_EQ(told.isEmpty(), c.m_read) << what << ": " << told.toStdString();
	}
}


TEST_F(TypedByKey, TheRefusalIsToldInTheProgramsLanguage) {
	const test::German german;
	ASSERT_TRUE(german.m_loaded);
	NumberBoxes owners(project());
	const struct {
		const char *	m_box;
		const char *	m_text;
		const char *	m_told;
	} cases[] = {
		{ "accumulation stability", "25", "25 liegt nicht zwischen 0,01 und 5,00. Der vorige Wert 1,00 bleibt." },
		{ "accumulation stability", "1.000,5", "„1.000,5“ ist keine Zahl. Der vorige Wert 1,00 bleibt." },
		{ "accumulation stability", "1,255", "1,255 hat mehr als 2 Nachkommastellen. Der vorige Wert 1,00 bleibt." },
		{ "layer thickness", "0,1005", "0,1005 hat mehr als 3 Nachkommastellen. Der vorige Wert 0,100 bleibt." },
		{ "pipe glycol content", "2,5", "2,5 ist keine ganze Zahl. Der vorige Wert 30% bleibt." },
		{ "report sketch scale", "", "Es wurde keine Zahl eingegeben. Der vorige Wert 1,00 bleibt." },
	};
	for (const auto & c : cases) {
		for (NumberBox & b : owners.boxes()) {
			if (b.m_name != c.m_box)
				continue;
			activate(b.m_window);
			QDoubleSpinBox * box = b.m_open();
			ASSERT_NE(box, nullptr) << c.m_box;
			// an empty text: the typed text taken away
			if (*c.m_text == 0) {
				box->setFocus(Qt::OtherFocusReason);
				box->selectAll();
				QTest::keyClick(box, Qt::Key_Delete);
				QTest::keyClick(box, Qt::Key_Return);
			}
			else {
				typeByKey(box, c.m_text, END_RETURN);
			}
			EXPECT_EQ(QtVela::DoubleSpinBox::refusalShown().toStdString(), c.m_told) << c.m_box << " " << c.m_text;
			// the layer table's editor closes with its Return
			QCoreApplication::processEvents();
		}
	}
}


// --- The third way to end the editing: a click on the owner's OK, "Next" or "Finish" ---

namespace {

/*! A report without frames: the report window around the settings pages. */
class SettingsOnlyReport : public QtVela::Report {
public:
	explicit SettingsOnlyReport(QtVela::ReportSettingsBase * settings) : QtVela::Report(settings, 10) {}
	void setReportData(QtVela::ReportData *) override {}
	void initFrames() override {}
};

/*! A settings page of the report window holding the moisture accumulation settings and the
	construction sketch's scale, as the report's pages hold them.
*/
class NumbersPage : public QtVela::ReportPreviewPageWidget {
public:
	NumbersPage(QtVela::ReportPreview * preview, HyrReportSettings * settings, HyrReportOutputHelper * output,
				HyrReportProjectHelper * project) :
		QtVela::ReportPreviewPageWidget(preview)
	{
		QVBoxLayout * layout = new QVBoxLayout(this);
		m_accumulation = new HyrReportPreviewMoistAccumulationSettingsWidget(this);
		m_accumulation->setup(settings, output, project);
		layout->addWidget(m_accumulation);
		m_scale = newSketchScaleSpinBox(this, 2.0, 1.0);
		layout->addWidget(m_scale);
		storeConstructionSketchScale(settings, m_scale->value(), false);
		connect(m_scale, &QDoubleSpinBox::valueChanged, this,
				[settings](double value) { storeConstructionSketchScale(settings, value, false); });
	}

	HyrReportPreviewMoistAccumulationSettingsWidget *	m_accumulation;
	QDoubleSpinBox *									m_scale;
};

/*! What an owner did with a text typed into its box and ended by a click on its button. */
struct Clicked {
	/*! The owner closed (or turned its page), taking the text. */
	bool		m_closed = false;
	/*! The box's text and the note after the click, while the owner stayed open. */
	std::string	m_text;
	std::string	m_note;
	/*! The focus was in the box after the click. */
	bool		m_focusInBox = false;
	/*! The box showed after the click: its page in front. */
	bool		m_boxShown = false;
	/*! The value the owner saved; HELD_BEFORE when it saved none. */
	double		m_saved = 0;
	/*! Set by an owner with pages: the user turns to another page between the typing and the
		click, so that the box lies on a page behind.
	*/
	std::function<void()>	m_turnAway;
};

/*! The value the boxes hold before a text is typed. */
const double HELD_BEFORE = 7;

/*! Whether the owner took the typed text: closed, or turned its page. */
using Taken = std::function<bool()>;

/*! What the test does in an owner: types into its box and clicks its button. */
using Action = std::function<void(QDoubleSpinBox *, QAbstractButton *, const Taken &)>;

/*! Types the text key by key into the box, which shows HELD_BEFORE in a range and with
	decimals wide enough for the cases, clicks the button as the user does with the mouse and
	reads what the box's window shows. The caller ends a dialog that stayed open.
*/
void typeAndClick(QDoubleSpinBox * box, QAbstractButton * button, const Taken & taken, const QString & text,
				  double minimum, double maximum, int decimals, Clicked & clicked)
{
	ASSERT_NE(box, nullptr);
	ASSERT_NE(button, nullptr);
	const QPointer<QDoubleSpinBox> watched(box);
	activate(box->window());
	box->setRange(minimum, maximum);
	box->setDecimals(decimals);
	box->setValue(HELD_BEFORE);
	box->setFocus(Qt::OtherFocusReason);
	box->selectAll();
	QTest::keyClicks(box, text);
	if (clicked.m_turnAway) {
		clicked.m_turnAway();
		ASSERT_FALSE(box->isVisible());
		// no note beside a box the user turned away from
		EXPECT_TRUE(QtVela::DoubleSpinBox::refusalShown().isEmpty()) << QtVela::DoubleSpinBox::refusalShown().toStdString();
	}
	QTest::mouseClick(button, Qt::LeftButton);
	QCoreApplication::processEvents();
	clicked.m_closed = taken();
	if (clicked.m_closed || watched.isNull())
		return;
	clicked.m_text = box->cleanText().toStdString();
	clicked.m_note = QtVela::DoubleSpinBox::refusalShown().toStdString();
	clicked.m_focusInBox = QApplication::focusWidget() == box;
	clicked.m_boxShown = box->isVisible();
	EXPECT_EQ(qobject_cast<QtVela::DoubleSpinBox *>(box)->refusalOfShownText().toStdString(), clicked.m_note);
}

/*! One number box of the program in the owner whose button takes it: 'm_run' opens the owner,
	hands its box and button to the action and puts what the owner saved into the result.
*/
struct ClickedBox {
	std::string								m_name;
	std::function<void(const Action &, Clicked &)>	m_run;
};

class ClickedByMouse : public test::BoundaryConditionPage {
protected:
	void SetUp() override {
		test::BoundaryConditionPage::SetUp();
		test::addClimateCondition(project(), "Supply T", ClimateCond::CC_TEMPERATURE);
		// a pipe with glycol that the dialog takes as it is: both of its boxes stored
		m_pipe = test::resetCondition("Pipe", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_PIPECOLLECTOR);
		m_pipe.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Supply T";
		m_pipe.m_ccReferences[ClimateCond::CC_MASS_FLOW_RATE] = "0.1 kg/s";
		m_pipe.m_ccReferences[ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT] = "500 W/m2K";
		test::setPara(m_pipe, BoundaryCond::P_PIPE_COLLECTOR_LENGTH, 10, "m");
		test::setPara(m_pipe, BoundaryCond::P_PIPE_COLLECTOR_THICKNESS, 2, "mm");
		test::setPara(m_pipe, BoundaryCond::P_PIPE_COLLECTOR_DIAMETER, 20, "mm");
		test::setPara(m_pipe, BoundaryCond::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY, 0.4, "W/mK");
		test::setPara(m_pipe, BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION, 50, "%");
		test::setIntPara(m_pipe, BoundaryCond::IP_HP_GLYCOL_KIND, 2);
		test::setPara(m_pipe, BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT, 30, "%");
		test::setFlag(m_pipe, BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE, true);

		m_output.m_moistureBalance = true;
		m_output.m_resultsAvailable = true;
		m_output.m_moistAccumulationTotal = true;
		HyrReportOutputHelper::MoistMassSeries total;
		total.m_kind = HyrReportOutputHelper::MoistMassSeries::MK_TOTAL;
		total.m_layerIndex = -1;
		m_output.m_moistMassSeries = { total };
	}

	/*! The owners, made under the current default locale as the program makes them after its start. */
	std::vector<ClickedBox> owners() {
		const auto pipeBox = [this](const char * name, BoundaryCond::para_t para) {
			return [this, name, para](const Action & act, Clicked & clicked) {
				HyrBoundaryConditionEditDialog dialog(m_window.get());
				BoundaryCond bc = m_pipe;
				test::ModalScript script({ [&](QWidget *) {
					act(test::pageChild<QDoubleSpinBox>(&dialog, name),
						dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
						[&dialog]() { return !dialog.isVisible(); });
					if (dialog.isVisible())
						dialog.reject();
				} });
				const bool accepted = dialog.edit(bc, -1);
				EXPECT_EQ(script.count(), 1) << script.classes();
				// nothing saved: the condition as it was
				if (!accepted) {
					EXPECT_EQ(test::xmlOf(bc), test::xmlOf(m_pipe));
				}
				clicked.m_saved = accepted ? bc.m_para[para].value * 100 : HELD_BEFORE;
			};
		};
		// 'turnAway': the user opens the general page of the tool box after the typing
		const auto inReportWindow = [this](bool scale, bool turnAway) {
			return [this, scale, turnAway](const Action & act, Clicked & clicked) {
				HyrReportSettings settings;
				HyrReportProjectHelper analysis;
				SettingsOnlyReport report(&settings);
				QtVela::ReportData1<const HYGRION::Project> data(&project());
				QtVela::ReportPreview preview(&report, &data, nullptr);
				NumbersPage * page = new NumbersPage(&preview, &settings, &m_output, &analysis);
				preview.addPage("Numbers", page);
				preview.show();
				// the page open in the tool box, as the user opens it to type
				QToolBox * toolBox = preview.findChild<QToolBox *>();
				toolBox->setCurrentWidget(page);
				if (turnAway) {
					clicked.m_turnAway = [toolBox]() { test::openToolBoxItem(toolBox, 0); };
				}
				QDoubleSpinBox * box = scale ? page->m_scale : page->m_accumulation->findChild<QDoubleSpinBox *>();
				// "Close" takes the settings as the window shows them; printing is held back as well
				// (a print that went on would open the print dialog)
				act(box, preview.findChild<QPushButton *>("pushButtonClose"), [&preview]() { return !preview.isVisible(); });
				if (preview.isVisible() && box->hasFocus()) {
					QTest::mouseClick(preview.findChild<QPushButton *>("pushButtonPrint"), Qt::LeftButton);
					EXPECT_TRUE(preview.isVisible());
					EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
				}
				clicked.m_saved = scale ? settings.sketchSettings(4, 1).m_reportScaleFactor
										: settings.m_moistureAccumulationCheckPercentage;
				preview.hide();
			};
		};
		const auto inWizard = [this](bool last) {
			return [this, last](const Action & act, Clicked & clicked) {
				QWizard wizard;
				HyrNewProjectWPGeometry * page = new HyrNewProjectWPGeometry(&wizard);
				wizard.addPage(page);
				if (!last)
					wizard.addPage(new QWizardPage(&wizard));
				page->setMaterials(m_materials);
				page->setLayers(0, { HyrNewProjectLayer(HELD_BEFORE, "Brick") });
				wizard.show();
				activate(&wizard);
				QTableWidget * table = page->findChild<QTableWidget *>("tableWidgetLayers");
				table->setFocus();
				table->setCurrentCell(0, 0);
				const QModelIndex cell = table->model()->index(0, 0);
				table->edit(cell);
				act(qobject_cast<QDoubleSpinBox *>(table->indexWidget(cell)),
					wizard.button(last ? QWizard::FinishButton : QWizard::NextButton),
					// the page turned, or the assistant finished
					[&wizard, page, last]() { return last ? !wizard.isVisible() : wizard.currentPage() != page; });
				clicked.m_saved = page->layers()[0].m_thickness;
				// the cell shows the thickness the layer holds
				bool ok = false;
				EXPECT_EQ(QtVela::QString2Double(table->item(0, 0)->text(), &ok), clicked.m_saved);
				wizard.hide();
			};
		};
		return {
			{ "pipe model fraction", pipeBox("doubleSpinBoxModelFraction", BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION) },
			{ "pipe glycol content", pipeBox("doubleSpinBoxGlycolContent", BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT) },
			{ "3D preview wheel zoom", [](const Action & act, Clicked & clicked) {
				  HyrPreview3DOptionsDialog dialog(nullptr);
				  test::ModalScript script({ [&](QWidget *) {
					  act(dialog.findChild<QDoubleSpinBox *>("doubleSpinBoxWheelZoomFactor"),
						  dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
						  [&dialog]() { return !dialog.isVisible(); });
					  if (dialog.isVisible())
						  dialog.reject();
				  } });
				  // the caller reads the factor only after OK
				  clicked.m_saved = dialog.exec() == QDialog::Accepted ? dialog.wheelZoomFactor() : HELD_BEFORE;
				  EXPECT_EQ(script.count(), 1);
			  } },
			{ "accumulation stability", inReportWindow(false, false) },
			{ "report sketch scale", inReportWindow(true, false) },
			{ "accumulation stability, page turned away", inReportWindow(false, true) },
			{ "report sketch scale, page turned away", inReportWindow(true, true) },
			{ "layer thickness, Next", inWizard(false) },
			{ "layer thickness, Finish", inWizard(true) },
			{ "guide input", [](const Action & act, Clicked & clicked) {
				  HyrInput2DConstructionDialog dialog(nullptr);
				  test::ModalScript script({ [&](QWidget * w) {
					  QtVela::NumberInputDialog * input = qobject_cast<QtVela::NumberInputDialog *>(w);
					  ASSERT_NE(input, nullptr);
					  act(input->spinBox(), input->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
						  [input]() { return !input->isVisible(); });
					  if (input->isVisible())
						  input->reject();
				  } });
				  dialog.onAddHorizontalGuide();
				  EXPECT_EQ(script.count(), 1);
				  const std::vector<double> guides = dialog.horizontalGuides();
				  EXPECT_LE(guides.size(), 1u);
				  clicked.m_saved = guides.empty() ? HELD_BEFORE : guides.front();
			  } },
		};
	}

	/*! Types the case's text into every box and clicks the owner's button: a text the box takes
		is saved and closes the owner (turns the page), a refused one leaves the owner open with
		the text, the note and the focus in the box, and nothing saved.
	*/
	void clickEveryOwner(const TypedCase & c, double minimum, double maximum, int decimals, const std::string & table) {
		for (ClickedBox & b : owners()) {
			const std::string what = b.m_name + ", " + caseName(c) + ", " + table;
			Clicked clicked;
			b.m_run([&](QDoubleSpinBox * box, QAbstractButton * button, const Taken & taken) {
				typeAndClick(box, button, taken, c.m_text, minimum, maximum, decimals, clicked);
			}, clicked);
			EXPECT_EQ(clicked.m_closed, c.m_read) << what << ": " << clicked.m_note;
			EXPECT_DOUBLE_EQ(clicked.m_saved, c.m_read ? c.m_value : HELD_BEFORE) << what;
			if (c.m_read)
				continue;
			EXPECT_EQ(clicked.m_text, c.m_text) << what;
			EXPECT_FALSE(clicked.m_note.empty()) << what;
			EXPECT_TRUE(clicked.m_focusInBox) << what;
			EXPECT_TRUE(clicked.m_boxShown) << what;
		}
	}

	BoundaryCond									m_pipe;
	HyrReportOutputHelper							m_output;
	const std::vector<HYGRION::MaterialReference>	m_materials = { test::materialReference("Brick", "brick.m6") };
};

} // namespace


TEST_F(ClickedByMouse, EveryNumberBoxTakesTheTextOrHoldsItsOwnerBackOnAClick) {
	for (const QLocale::Language language : { QLocale::German, QLocale::English }) {
		const test::DefaultLocale locale{ QLocale(language) };
		for (const TypedCase & c : KEY_CASES) {
			if (c.m_language == language)
				clickEveryOwner(c, -1000, 1000, 2, "the key-by-key table");
		}
	}
}


// On a German desktop a text read as digits grouped in thousands may mean a thousand or one:
// every box refuses it with a note that says so (in a box whose range and decimals would hold
// either number); a point that groups no digits is a decimal point.
TEST_F(ClickedByMouse, AGermanGroupedThousandIsRefusedInEveryNumberBox) {
	const TypedCase GROUPED[] = {
		{ QLocale::German, "1.000", false, 0 },
		{ QLocale::German, "2.125", false, 0 },
		{ QLocale::German, "12.500", false, 0 },
		{ QLocale::German, "1.000.000", false, 0 },
		{ QLocale::German, "0.25", true, 0.25 },
		{ QLocale::German, "0.125", true, 0.125 },
		{ QLocale::German, "2.55", true, 2.55 },
	};
	const test::DefaultLocale locale{ QLocale(QLocale::German) };
	for (const TypedCase & c : GROUPED)
		clickEveryOwner(c, -1e7, 1e7, 3, "grouped thousands");
	// the note names both numbers
	const TypedCase thousand = GROUPED[0];
	Clicked clicked;
	owners().front().m_run([&](QDoubleSpinBox * box, QAbstractButton * button, const Taken & taken) {
		typeAndClick(box, button, taken, thousand.m_text, -1e7, 1e7, 3, clicked);
	}, clicked);
	EXPECT_EQ(clicked.m_note, "\"1.000\" may mean 1000 or 1. Type \"1000\" or \"1\". The previous value 7,000% stays.");
}


// The 2D construction dialog's "Settings" and "Rectangle Size" with one invalid and one valid
// input typed key by key: a click on OK and a Return are held back, the dialog stays open with
// both texts, the note beside the invalid input and the focus in it, nothing is taken; once
// mended, OK takes both, the valid one as it was typed.
TEST_F(TypedByKey, TheConstructionDialogsKeepEveryValueWhileOneIsInvalid) {
	const struct {
		QLocale::Language	m_language;
		const char *		m_valid;
		const char *		m_invalid;
		const char *		m_mended;
		const char *		m_settingsNote;
		const char *		m_rectangleNote;
	} cases[] = {
		{ QLocale::German, "2,55", "1.255", "1,25", "\"1.255\" may mean 1255 or 1,255. Type \"1255\" or \"1,255\".",
		  "\"1.255\" may mean 1255 or 1,255. Type \"1255\" or \"1,255\"." },
		{ QLocale::German, "2.55", "1,255", "1.25", "1,255 has more than 2 decimals.", "" },
		{ QLocale::German, "2,55", "1.000,5", "1000", "\"1.000,5\" is not a number. Must be > 0.",
		  "\"1.000,5\" is not a number. Must be > 0." },
		{ QLocale::English, "2.55", "1.255", "1.25", "1.255 has more than 2 decimals.", "" },
		{ QLocale::English, "2.55", "1,25", "1.25", "\"1,25\" is not a number. Must be > 0.",
		  "\"1,25\" is not a number. Must be > 0." },
	};
	for (const auto & c : cases) {
		const std::string what = QLocale::languageToString(c.m_language).toStdString() + " " + c.m_valid + " / " + c.m_invalid;
		const test::DefaultLocale locale{ QLocale(c.m_language) };
		const double valid = QtVela::QString2Double(c.m_valid, nullptr);
		const double mended = QtVela::QString2Double(c.m_mended, nullptr);
		// "Settings": width valid, height invalid
		{
			m_settings.m_settings.m_input2DConstructionAreaWidth = 4;
			m_settings.m_settings.m_input2DConstructionAreaHeight = 3;
			HyrInput2DConstructionDialog dialog(nullptr);
			const auto refuse = [&](HyrInput2DConstructionSettingsDialog * d, bool byReturn) {
				QPushButton * ok = d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
				for (int row : { 0, 1 }) {
					d->edit(row)->setFocus(Qt::OtherFocusReason);
					d->edit(row)->selectAll();
					QTest::keyClicks(d->edit(row), row == 0 ? c.m_valid : c.m_invalid);
				}
				if (byReturn) {
					d->edit(0)->setFocus(Qt::OtherFocusReason);
					QTest::keyClick(d->edit(0), Qt::Key_Return);
				}
				else {
					QTest::mouseClick(ok, Qt::LeftButton);
				}
				EXPECT_TRUE(d->isVisible()) << what;
				EXPECT_EQ(d->edit(0)->text().toStdString(), c.m_valid) << what;
				EXPECT_EQ(d->edit(1)->text().toStdString(), c.m_invalid) << what;
				EXPECT_EQ(QApplication::focusWidget(), d->edit(1)) << what;
				EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), c.m_settingsNote) << what;
			};
			test::ModalScript script({
				[&](QWidget * w) {
					HyrInput2DConstructionSettingsDialog * d = qobject_cast<HyrInput2DConstructionSettingsDialog *>(w);
					ASSERT_NE(d, nullptr);
					activate(d);
					refuse(d, false);
					refuse(d, true);
					d->reject();
				},
				[&](QWidget * w) {
					HyrInput2DConstructionSettingsDialog * d = qobject_cast<HyrInput2DConstructionSettingsDialog *>(w);
					ASSERT_NE(d, nullptr);
					activate(d);
					refuse(d, false);
					// mended: OK takes both
					d->edit(1)->selectAll();
					QTest::keyClicks(d->edit(1), c.m_mended);
					QTest::mouseClick(d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
					EXPECT_FALSE(d->isVisible()) << what;
					if (d->isVisible())
						d->reject();
				},
			});
			dialog.onSettings();
			EXPECT_DOUBLE_EQ(dialog.areaWidth(), 4) << what;
			EXPECT_DOUBLE_EQ(dialog.areaHeight(), 3) << what;
			dialog.onSettings();
			EXPECT_EQ(script.count(), 2) << what;
			EXPECT_DOUBLE_EQ(dialog.areaWidth(), valid) << what;
			EXPECT_DOUBLE_EQ(dialog.areaHeight(), mended) << what;
		}
		// "Rectangle Size": width invalid, height valid (where the height is one it takes)
		if (*c.m_rectangleNote == 0)
			continue;
		HyrInput2DConstructionDialog dialog(nullptr);
		double width = 0.5;
		double height = 0.5;
		test::ModalScript script({ [&](QWidget * w) {
			QtVela::ValidatingLineEdit * we = w->findChild<QtVela::ValidatingLineEdit *>("lineEditWidth");
			QtVela::ValidatingLineEdit * he = w->findChild<QtVela::ValidatingLineEdit *>("lineEditHeight");
			ASSERT_NE(we, nullptr);
			ASSERT_NE(he, nullptr);
			activate(w);
			QPushButton * ok = w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
			for (const bool byReturn : { false, true }) {
				for (QtVela::ValidatingLineEdit * e : { we, he }) {
					e->setFocus(Qt::OtherFocusReason);
					e->selectAll();
					QTest::keyClicks(e, e == we ? c.m_invalid : c.m_valid);
				}
				if (byReturn)
					QTest::keyClick(he, Qt::Key_Return);
				else
					QTest::mouseClick(ok, Qt::LeftButton);
				EXPECT_TRUE(w->isVisible()) << what;
				EXPECT_EQ(we->text().toStdString(), c.m_invalid) << what;
				EXPECT_EQ(he->text().toStdString(), c.m_valid) << what;
				EXPECT_EQ(QApplication::focusWidget(), we) << what;
				EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), c.m_rectangleNote) << what;
			}
			we->selectAll();
			QTest::keyClicks(we, c.m_mended);
			QTest::mouseClick(ok, Qt::LeftButton);
			EXPECT_FALSE(w->isVisible()) << what;
			if (w->isVisible())
				qobject_cast<QDialog *>(w)->reject();
		} });
		EXPECT_TRUE(dialog.askRectangleSize(width, height)) << what;
		EXPECT_EQ(script.count(), 1) << what;
		EXPECT_DOUBLE_EQ(width, mended) << what;
		EXPECT_DOUBLE_EQ(height, valid) << what;
	}
}



// --- The simulation view: a click on "Start" or on the set-up test with a refused option ---

namespace {

/*! The simulation view of the main window, shown and active, with the example wall loaded. */
class SimulationViewClicked : public test::SimulationTest {
protected:
	void SetUp() override {
		test::SimulationTest::SetUp();
		m_file = loadExample();
		m_window->show();
		activate(m_window.get());
		m_window->findChild<QAction *>("actionViewShowSimulationView")->trigger();
		QCoreApplication::processEvents();
		ASSERT_TRUE(view()->isVisible());
	}
	void TearDown() override {
		// closed before it goes, as the program closes it: the field in focus is left while the
		// project is there
		if (m_window != nullptr)
			m_window->hide();
		test::SimulationTest::TearDown();
	}

	HyrSimulationView * view() { return m_window->findChild<HyrSimulationView *>(); }
	template <typename T>
	T * child(const char * name) {
		T * w = view()->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QTabWidget * tabs() { return child<QTabWidget>("tabWidget"); }
	/*! Turns to the tab as the user does, by a mouse click on it. */
	void clickTab(int index) {
		QTabBar * bar = tabs()->tabBar();
		QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
		QCoreApplication::processEvents();
		ASSERT_EQ(tabs()->currentIndex(), index);
	}
	/*! Types the text key by key into the field over its text, as a user selects it to type over it. */
	static void typeInto(QtVela::ValidatingLineEdit * edit, const QString & text) {
		edit->setFocus(Qt::OtherFocusReason);
		edit->selectAll();
		QTest::keyClicks(edit, text);
	}
	/*! Waits out the 100 ms in which a validating field swallows a second finished edit, as a
		user who types takes longer than that.
	*/
	static void pause() {
		bool over = false;
		QTimer::singleShot(110, Qt::PreciseTimer, [&over]() { over = true; });
		test::processEventsUntil([&over]() { return over; }, 30);
	}
	/*! Whether a solver was started: a stand-in recorded its arguments, looked for until 'seconds'
		passed.
	*/
	bool solverStarted(double seconds) {
		return test::processEventsUntil([this]() { return !solverUiArgv().isEmpty(); }, seconds);
	}

	QString	m_file;
};

} // namespace


// A refused text on the solver tab, typed and left for the model tab, and on the start page's own
// two fields: a real click on "Start" or on the set-up test starts no solver and saves nothing
// (the project was changed before, so that a start would save it first); the field's tab comes
// to the front with the typed text, the note beside the field and the focus in it. German and
// English. What the thread count and the restart period store on editing stays as it was: the
// period's fallback of 5 s after a refused text.
TEST_F(SimulationViewClicked, StartAndTheSetUpTestAreHeldBackWhileAnOptionIsRefused) {
	const struct {
		QLocale::Language	m_language;
		const char *		m_field;
		const char *		m_text;
		/*! The note's beginning. */
		const char *		m_note;
	} cases[] = {
		{ QLocale::German, "lineEditAbsTolMoisture", "1.000", "\"1.000\" may mean 1000 or 1. Type \"1000\" or \"1\"." },
		{ QLocale::German, "lineEditAbsTolMoisture", "1e-9x", "\"1e-9x\" is not a number." },
		{ QLocale::German, "lineEditAbsTolMoisture", "0", "" },
		{ QLocale::German, "lineEditNumThreads", "2,5", "" },
		{ QLocale::German, "lineEditRestartRealTimeDt", "1.000", "\"1.000\" may mean 1000 or 1." },
		{ QLocale::English, "lineEditAbsTolMoisture", "1,000", "\"1,000\" is not a number." },
		{ QLocale::English, "lineEditAbsTolMoisture", "1e-9x", "\"1e-9x\" is not a number." },
		{ QLocale::English, "lineEditNumThreads", "65", "" },
		{ QLocale::English, "lineEditRestartRealTimeDt", "abc", "\"abc\" is not a number." },
	};
	// a change a start would save first
	test::typeAndFinish(child<QtVela::ValidatingLineEdit>("lineEditRelTol"), "2e-5");
	ASSERT_TRUE(handler().isModified());
	const QByteArray saved = test::fileBytes(m_file);
	const double absTol = solverSettings().m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value;
	const int solverTab = tabs()->indexOf(child<QWidget>("tabSolverOptions"));

	for (const auto & c : cases) {
		const test::DefaultLocale locale{ QLocale(c.m_language) };
		QtVela::ValidatingLineEdit * edit = child<QtVela::ValidatingLineEdit>(c.m_field);
		const QString before = edit->text();
		const QVariant storedThreads = HyrSettings::instance().m_propertyMap.value(HyrSettings::PT_NUM_PARALLEL_THREADS);
		for (const char * button : { "pushButtonStart", "toolButtonTestInit" }) {
			const std::string what = QLocale::languageToString(c.m_language).toStdString() + " " + c.m_field + " \""
									 + c.m_text + "\", " + button;
			const bool onTab = tabs()->isAncestorOf(edit);
			if (onTab)
				clickTab(solverTab);
			typeInto(edit, c.m_text);
			// left for another tab, where the option lies on one
			if (onTab) {
				clickTab(0);
				ASSERT_FALSE(edit->isVisible()) << what;
			}
			test::ModalScript script;
			QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton);
			QCoreApplication::processEvents();
			EXPECT_FALSE(solverStarted(0.3)) << what;
			EXPECT_EQ(script.count(), 0) << what << ": " << script.classes();
			EXPECT_TRUE(edit->isVisible()) << what;
			if (onTab) {
				EXPECT_EQ(tabs()->currentIndex(), solverTab) << what;
			}
			EXPECT_EQ(edit->text().toStdString(), c.m_text) << what;
			EXPECT_EQ(QApplication::focusWidget(), edit) << what;
			const std::string note = QtVela::RefusalNote::shown().toStdString();
			EXPECT_EQ(note, edit->refusal().toStdString()) << what;
			EXPECT_FALSE(note.empty()) << what;
			EXPECT_EQ(note.rfind(c.m_note, 0), 0u) << what << ": " << note;
			// nothing saved, nothing taken
			EXPECT_TRUE(handler().isModified()) << what;
			EXPECT_EQ(test::fileBytes(m_file), saved) << what;
			EXPECT_EQ(solverSettings().m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value, absTol) << what;
			EXPECT_EQ(HyrSettings::instance().m_propertyMap.value(HyrSettings::PT_NUM_PARALLEL_THREADS), storedThreads)
				<< what;
			if (std::string(c.m_field) == "lineEditRestartRealTimeDt") {
				EXPECT_EQ(HyrSettings::instance().m_propertyMap.value(HyrSettings::PT_RESTART_REALTIME_DT), QVariant(5))
					<< what;
			}
		}
		// the field as it was, for the next case
		test::typeAndFinish(edit, before);
	}
	EXPECT_FALSE(solverStarted(0.1));
	EXPECT_EQ(test::fileBytes(m_file), saved);
}


// Once mended, the start goes on with what was typed: the saved project holds the tolerance and
// the command line the thread count, typed and not left before the click (the buttons take no
// focus), German and English.
TEST_F(SimulationViewClicked, TheMendedOptionIsTheOneTheSolverGets) {
	const struct {
		QLocale::Language	m_language;
		const char *		m_refused;
		const char *		m_tolerance;
		double				m_toleranceValue;
		const char *		m_button;
	} cases[] = {
		{ QLocale::German, "1.000", "2,5e-9", 2.5e-9, "pushButtonStart" },
		{ QLocale::German, "1e-9x", "3e-9", 3e-9, "toolButtonTestInit" },
		{ QLocale::English, "1,000", "4.5e-9", 4.5e-9, "pushButtonStart" },
	};
	const int solverTab = tabs()->indexOf(child<QWidget>("tabSolverOptions"));
	QtVela::ValidatingLineEdit * tolerance = child<QtVela::ValidatingLineEdit>("lineEditAbsTolMoisture");
	QtVela::ValidatingLineEdit * threads = child<QtVela::ValidatingLineEdit>("lineEditNumThreads");
	int threadCount = 2;
	for (const auto & c : cases) {
		const std::string what = QLocale::languageToString(c.m_language).toStdString() + " " + c.m_tolerance;
		const test::DefaultLocale locale{ QLocale(c.m_language) };
		// the pages show the project as the program shows it after its start in the language
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		clearRecords();
		clickTab(solverTab);
		typeInto(tolerance, c.m_refused);
		clickTab(0);
		QTest::mouseClick(child<QToolButton>(c.m_button), Qt::LeftButton);
		ASSERT_EQ(QApplication::focusWidget(), tolerance) << what;
		ASSERT_FALSE(solverStarted(0.1)) << what;
		// mended in the field the start brought back, then a thread count typed
		tolerance->selectAll();
		QTest::keyClicks(tolerance, c.m_tolerance);
		pause();
		++threadCount;
		typeInto(threads, QString::number(threadCount));
		ASSERT_EQ(QApplication::focusWidget(), threads) << what;
		pause();
		QTest::mouseClick(child<QToolButton>(c.m_button), Qt::LeftButton);
		ASSERT_TRUE(solverStarted(20)) << what;
		const QStringList argv = solverUiArgv();
		EXPECT_TRUE(argv.contains(QString("--num-threads=%1").arg(threadCount))) << what << ": " << argv.join(" ").toStdString();
		EXPECT_EQ(argv.contains("--test-init"), std::string(c.m_button) == "toolButtonTestInit") << what;
		EXPECT_EQ(argv.back(), m_file) << what;
		EXPECT_EQ(HyrSettings::instance().m_propertyMap.value(HyrSettings::PT_NUM_PARALLEL_THREADS), QVariant(threadCount))
			<< what;
		// saved before the start, with the tolerance typed
		EXPECT_FALSE(handler().isModified()) << what;
		EXPECT_DOUBLE_EQ(solverSettings().m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value, c.m_toleranceValue)
			<< what;
		HYGRION::Project read;
		ASSERT_NO_THROW(read.readXML(m_file.toStdString(), false)) << what;
		EXPECT_DOUBLE_EQ(read.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value,
						 c.m_toleranceValue) << what;
	}
}


// The main window's run action (F9) from the construction view: with a refused option left on the
// solver tab it starts nothing and brings the simulation view to the front, the solver tab in
// front with the text, the note and the focus; with none the run starts and the construction
// view stays, as the run action never turns the view.
TEST_F(SimulationViewClicked, TheRunActionFromAnotherViewShowsTheRefusedOption) {
	const test::DefaultLocale locale{ QLocale(QLocale::German) };
	QAction * run = m_window->findChild<QAction *>("actionRunSimulation");
	QAction * construction = m_window->findChild<QAction *>("actionViewShowConstruction");
	ASSERT_NE(run, nullptr);
	ASSERT_NE(construction, nullptr);
	const int solverTab = tabs()->indexOf(child<QWidget>("tabSolverOptions"));
	QtVela::ValidatingLineEdit * tolerance = child<QtVela::ValidatingLineEdit>("lineEditAbsTolMoisture");
	const QByteArray saved = test::fileBytes(m_file);

	for (const bool turnedAway : { false, true }) {
		const std::string what = turnedAway ? "model tab in front" : "solver tab in front";
		clickTab(solverTab);
		typeInto(tolerance, "1.000");
		if (turnedAway)
			clickTab(0);
		construction->trigger();
		QCoreApplication::processEvents();
		ASSERT_FALSE(view()->isVisible()) << what;
		test::ModalScript script;
		QTest::keyClick(m_window.get(), Qt::Key_F9);
		QCoreApplication::processEvents();
		EXPECT_FALSE(solverStarted(0.3)) << what;
		EXPECT_EQ(script.count(), 0) << what << ": " << script.classes();
		EXPECT_TRUE(view()->isVisible()) << what;
		EXPECT_TRUE(m_window->findChild<QAction *>("actionViewShowSimulationView")->isChecked()) << what;
		EXPECT_EQ(tabs()->currentIndex(), solverTab) << what;
		EXPECT_EQ(tolerance->text(), "1.000") << what;
		EXPECT_EQ(QApplication::focusWidget(), tolerance) << what;
		EXPECT_EQ(QtVela::RefusalNote::shown(), tolerance->refusal()) << what;
		EXPECT_FALSE(QtVela::RefusalNote::shown().isEmpty()) << what;
		EXPECT_EQ(test::fileBytes(m_file), saved) << what;
	}

	// a field hidden on its page brings nothing to the front
	test::typeAndFinish(tolerance, "1e-8");
	pause();
	construction->trigger();
	QCoreApplication::processEvents();
	ASSERT_FALSE(view()->isVisible());
	QtVela::ValidatingLineEdit * energy = child<QtVela::ValidatingLineEdit>("lineEditAbsTolEnergy");
	ASSERT_TRUE(energy->isHidden());
	energy->QLineEdit::setText("x");
	ASSERT_FALSE(energy->isValid());
	test::ModalScript script;
	QTest::keyClick(m_window.get(), Qt::Key_F9);
	ASSERT_TRUE(solverStarted(20));
	EXPECT_EQ(solverUiArgv().back(), m_file);
	EXPECT_FALSE(view()->isVisible());
	EXPECT_TRUE(construction->isChecked());
	EXPECT_EQ(script.count(), 0) << script.classes();
}


// A refused option stays while the user stores another one on its tab or on another tab that
// shares its settings, or undoes a change, so that the start still holds back on it: the
// tolerance on the solver tab after a relative tolerance and a maximum order on the performance
// tab, the initial temperature on the model tab after a switch of the model; the note comes
// again at the start. A project read anew shows its own values.
TEST_F(SimulationViewClicked, ARefusedOptionStaysWhileAnotherIsStored) {
	const test::DefaultLocale locale{ QLocale(QLocale::German) };
	// the pages show the project as the program shows it after its start in German
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	const int solverTab = tabs()->indexOf(child<QWidget>("tabSolverOptions"));
	const int performanceTab = tabs()->indexOf(child<QWidget>("tabPerformanceOptions"));
	QtVela::ValidatingLineEdit * tolerance = child<QtVela::ValidatingLineEdit>("lineEditAbsTolMoisture");
	QtVela::ValidatingLineEdit * temperature = child<QtVela::ValidatingLineEdit>("lineEditInitialTemperature");
	const QString toleranceShown = tolerance->text();
	const QString temperatureShown = temperature->text();
	const double absTol = solverSettings().m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value;

	clickTab(solverTab);
	typeInto(tolerance, "1.000");
	pause();
	typeInto(child<QtVela::ValidatingLineEdit>("lineEditRelTol"), "2e-5");
	pause();
	clickTab(performanceTab);
	typeInto(child<QtVela::ValidatingLineEdit>("lineEditMaxOrder"), "4");
	pause();
	clickTab(0);
	typeInto(temperature, "20.000");
	pause();
	child<QCheckBox>("checkBoxMoistureFlowUseGravity")->click();
	EXPECT_EQ(stack().count(), 3);
	stack().undo();
	stack().undo();
	for (QtVela::ValidatingLineEdit * edit : { tolerance, temperature }) {
		EXPECT_FALSE(edit->isValid()) << edit->objectName().toStdString();
		EXPECT_FALSE(edit->refusal().isEmpty()) << edit->objectName().toStdString();
	}
	EXPECT_EQ(tolerance->text(), "1.000");
	EXPECT_EQ(temperature->text(), "20.000");
	EXPECT_EQ(solverSettings().m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value, absTol);

	// the start holds back on the first of them in the order of the tabs
	clickTab(performanceTab);
	QTest::mouseClick(child<QToolButton>("pushButtonStart"), Qt::LeftButton);
	EXPECT_FALSE(solverStarted(0.3));
	EXPECT_EQ(QApplication::focusWidget(), temperature);
	EXPECT_EQ(tabs()->currentIndex(), 0);
	EXPECT_EQ(QtVela::RefusalNote::shown(), temperature->refusal());

	// read anew: the project's values
	pause();
	ASSERT_TRUE(handler().read(m_file));
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	EXPECT_EQ(tolerance->text(), toleranceShown);
	EXPECT_EQ(temperature->text(), temperatureShown);
	EXPECT_TRUE(tolerance->isValid());
	EXPECT_TRUE(temperature->isValid());
}
