/*
 * Checks two option forms of a report preview against plain settings, output and project objects,
 * with no simulation behind them. A test changes those objects first and then calls setup(), which
 * loads them into the form; from there it works the child controls and reads back the settings,
 * the selection flags of the series and the number of settingsChanged signals. The order matters,
 * since what setup() shows depends on the values at that moment. The moisture form stays silent
 * during setup(), while the mould form may announce a class selection that setup() changes.
 */
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "HyrReportOutputHelper.h"
#include "HyrReportPreviewMoistAccumulationSettingsWidget.h"
#include "HyrReportPreviewMouldCheckSettingsWidget.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"

namespace {

typedef HyrReportOutputHelper::MoistMassSeries Series;

// Leaves the selection flag of the series at its initial value, which the list tests expect to be
// on.
Series series(int kind, int layer, bool yearly = false) {
	Series s;
	s.m_kind = kind;
	s.m_layerIndex = layer;
	s.m_yearly = yearly;
	return s;
}

/*! The named child of the widget; a failure when there is none. */
template <typename W>
W * child(QWidget & parent, const char * name) {
	// findChild() also searches nested children, so the layout of the form does not matter. The
	// check is an EXPECT because a fatal ASSERT can't be used in a function that returns a value.
	W * w = parent.findChild<W *>(name);
	EXPECT_NE(w, nullptr) << name;
	return w;
}

/*! The options that the widgets edit, as one comparable text. */
std::string optionsText(const HyrReportSettings & s) {
	// Flags print as 0 or 1 and the percentage with six decimals. Comparing this text before and
	// after setup() shows in one check that no option was written; an option added to the widgets
	// has to be added here to be covered.
	return std::to_string(s.m_moistAccumulationFromTotal) + std::to_string(s.m_singleMoistAccumulationOutput) + " "
		   + std::to_string(s.m_moistureAccumulationCheckPercentage) + " " + std::to_string(s.m_mouldCheckConstruction)
		   + std::to_string(s.m_mouldCheckIsopleths) + std::to_string(s.m_mouldCheckVTT) + " "
		   + std::to_string(s.m_mouldCheckVTTMaterial) + std::to_string(s.m_mouldCheckVTTSurface)
		   + std::to_string(s.m_mouldCheckVTTDecline);
}

/*! The results of a three-layer wall with a hygrothermal simulation that has run: the yearly and
	hourly total series and the series of layers 0 to 3, of which layer 3 lies beyond the three
	material ranges of the analysis.
*/
class OptionWidgetTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_output.m_moistureBalance = true;
		m_output.m_heatBalance = true;
		m_output.m_resultsAvailable = true;
		m_output.m_moistAccumulationTotal = true;
		m_output.m_moistAccumulationLayers = true;
		// The total series carry layer -1, so a lookup by layer index from 0 upwards never meets
		// them. Layer 3 has no material range on purpose, to test where the list stops.
		m_output.m_moistMassSeries = { series(Series::MK_TOTAL, -1, true), series(Series::MK_TOTAL, -1),
									   series(Series::MK_LAYER, 0), series(Series::MK_LAYER, 1),
									   series(Series::MK_LAYER, 2), series(Series::MK_LAYER, 3) };
		// The position in this vector is the layer index: "Insulation" at position 1 becomes the
		// list entry "1 - Insulation".
		for (const char * name : { "Masonry", "Insulation", "Lime plaster" }) {
			HyrReportProjectHelper::ElementRange range;
			range.m_name = name;
			m_project.m_materialRanges1D.push_back(range);
		}
	}

	// Reads the flag in the output helper and not the check mark in the list, so it proves that a
	// click reached the data. An unknown layer is reported as a failure and counts as not
	// selected.
	bool selected(int layer) const {
		for (const Series & s : m_output.m_moistMassSeries)
			if (s.m_layerIndex == layer)
				return s.m_selected;
		ADD_FAILURE() << "no series of layer " << layer;
		return false;
	}

	// Members of the base fixture are built before the widgets of the derived fixtures and
	// destroyed after them, so the addresses passed to setup() stay valid for as long as the
	// widget lives.
	HyrReportSettings		m_settings;
	HyrReportOutputHelper	m_output;
	HyrReportProjectHelper	m_project;
};


class MoistAccumulationWidgetTest : public OptionWidgetTest {
protected:
	// Not the SetUp() of the test framework, which has run before the test body starts. Tests call
	// this one themselves after adjusting the settings, and again to imitate a refresh.
	void setup() { m_widget.setup(&m_settings, &m_output, &m_project); }

	QRadioButton * total() { return child<QRadioButton>(m_widget, "radioButtonTotalConstruction"); }
	QRadioButton * layers() { return child<QRadioButton>(m_widget, "radioButtonLayerSelection"); }
	QListWidget * list() { return child<QListWidget>(m_widget, "listWidgetLayerSelection"); }
	QCheckBox * showLayers() { return child<QCheckBox>(m_widget, "checkBoxShowLayers"); }
	QDoubleSpinBox * spin() { return child<QDoubleSpinBox>(m_widget, "doubleSpinBoxStabilityPercentage"); }

	/*! The list as "text:layer:checked" per item. */
	std::vector<std::string> items() {
		// Layer 1 with its box cleared gives "1 - Insulation:1:off", so one comparison covers the
		// order, the text, the stored layer index and the check state.
		std::vector<std::string> texts;
		for (int i = 0; i < list()->count(); ++i) {
			const QListWidgetItem * item = list()->item(i);
			texts.push_back(item->text().toStdString() + ":" + std::to_string(item->data(Qt::UserRole).toInt()) + ":"
							+ (item->checkState() == Qt::Checked ? "on" : "off"));
		}
		return texts;
	}
	QListWidgetItem * itemOfLayer(int layer) {
		// Searches by the layer index stored under Qt::UserRole, not by row. The list keeps
		// ownership of the item, so the tests ask for it again instead of holding it across a
		// setup() that refills the list.
		for (int i = 0; i < list()->count(); ++i)
			if (list()->item(i)->data(Qt::UserRole).toInt() == layer)
				return list()->item(i);
		ADD_FAILURE() << "no item of layer " << layer;
		return nullptr;
	}

	HyrReportPreviewMoistAccumulationSettingsWidget	m_widget{ nullptr };
	// Has to be declared after m_widget: members are initialised in order of declaration, and the
	// spy connects to the widget at once.
	QSignalSpy										m_changed{ &m_widget, &HyrReportPreviewMoistAccumulationSettingsWidget::settingsChanged };
};


class MouldCheckWidgetTest : public OptionWidgetTest {
protected:
	void setup() { m_widget.setup(&m_settings, &m_output, &m_project); }

	QComboBox * material() { return child<QComboBox>(m_widget, "comboBoxVTTMaterial"); }
	QComboBox * surface() { return child<QComboBox>(m_widget, "comboBoxVTTSurface"); }
	QComboBox * decline() { return child<QComboBox>(m_widget, "comboBoxVTTDecline"); }
	QCheckBox * vtt() { return child<QCheckBox>(m_widget, "checkBoxMouldVTT"); }

	/*! Enabled states of the three labels and combo boxes, "material surface decline" as 0/1. */
	std::string vttEnabled() {
		// isEnabled() is also false when a parent is disabled, so "111 111" proves that the form
		// itself is enabled too. Labels and boxes are listed separately because each has its own
		// enabled state.
		std::string s;
		for (const char * label : { "labelVTTMaterial", "labelVTTSurface", "labelVTTDecline" })
			s += child<QLabel>(m_widget, label)->isEnabled() ? "1" : "0";
		s += " ";
		for (QComboBox * box : { material(), surface(), decline() })
			s += box->isEnabled() ? "1" : "0";
		return s;
	}

	HyrReportPreviewMouldCheckSettingsWidget	m_widget{ nullptr };
	QSignalSpy									m_changed{ &m_widget, &HyrReportPreviewMouldCheckSettingsWidget::settingsChanged };
};

} // namespace


// *** Moisture accumulation options ***

TEST_F(MoistAccumulationWidgetTest, FormTexts) {
	EXPECT_EQ(m_widget.windowTitle(), "Form");
	EXPECT_EQ(child<QLabel>(m_widget, "label")->text(), "Moisture content to be used for assessment");
	EXPECT_EQ(child<QLabel>(m_widget, "label_2")->text(), "Stability check percentage");
	EXPECT_EQ(total()->text(), "Total construction");
	EXPECT_EQ(layers()->text(), "Layer selection");
	EXPECT_EQ(showLayers()->text(), "Show content of all layers");
	EXPECT_EQ(spin()->decimals(), 2);
	EXPECT_DOUBLE_EQ(spin()->minimum(), 0.01);
	EXPECT_DOUBLE_EQ(spin()->maximum(), 5);
	EXPECT_DOUBLE_EQ(spin()->singleStep(), 0.1);
	EXPECT_DOUBLE_EQ(spin()->value(), 1);
	EXPECT_TRUE(total()->isChecked());
}


// Each case takes away just one of the three conditions, so a form that ignored one of them would
// fail under that case's name.
TEST_F(MoistAccumulationWidgetTest, DisabledWithoutMoistureBalanceResultsOrSeries) {
	struct Case { const char * m_name; bool m_balance, m_results, m_series; };
	const Case cases[] = {
		{ "thermal simulation only", false, true, true },
		{ "no results", true, false, true },
		{ "no moisture mass series", true, true, false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		HyrReportPreviewMoistAccumulationSettingsWidget widget(nullptr);
		QSignalSpy changed(&widget, &HyrReportPreviewMoistAccumulationSettingsWidget::settingsChanged);
		// A copy per case, so that clearing the series does not carry over into the next case or
		// the fixture.
		HyrReportOutputHelper output = m_output;
		output.m_moistureBalance = c.m_balance;
		output.m_resultsAvailable = c.m_results;
		if (!c.m_series)
			output.m_moistMassSeries.clear();
		// values the widget would show differently
		m_settings.m_moistAccumulationFromTotal = false;
		// Lies above the spin box maximum of 5. If setup() passed it on, the box would clamp it to
		// 5, and a write-back would show up in the comparison below.
		m_settings.m_moistureAccumulationCheckPercentage = 7.5;
		const std::string before = optionsText(m_settings);
		widget.setup(&m_settings, &output, &m_project);
		EXPECT_FALSE(widget.isEnabled());
		EXPECT_EQ(widget.findChild<QListWidget *>()->count(), 0);
		EXPECT_EQ(optionsText(m_settings), before);
		EXPECT_EQ(changed.count(), 0);
	}
}


TEST_F(MoistAccumulationWidgetTest, SetupShowsTheSettings) {
	// The source and the percentage differ from what the fresh form shows (total construction, 1),
	// so the checks can't pass on the form's initial state.
	m_settings.m_moistAccumulationFromTotal = false;
	m_settings.m_singleMoistAccumulationOutput = true;
	m_settings.m_moistureAccumulationCheckPercentage = 2.5;
	const std::string before = optionsText(m_settings);
	setup();
	EXPECT_TRUE(m_widget.isEnabled());
	EXPECT_TRUE(layers()->isChecked());
	EXPECT_FALSE(total()->isChecked());
	EXPECT_TRUE(list()->isEnabled());
	EXPECT_TRUE(showLayers()->isChecked());
	EXPECT_TRUE(showLayers()->isEnabled());
	EXPECT_DOUBLE_EQ(spin()->value(), 2.5);
	// layer 3 lies beyond the three material ranges; the total series have no layer
	EXPECT_EQ(items(), (std::vector<std::string>{ "0 - Masonry:0:on", "1 - Insulation:1:on", "2 - Lime plaster:2:on" }));
	for (int i = 0; i < list()->count(); ++i)
		EXPECT_TRUE(list()->item(i)->flags() & Qt::ItemIsUserCheckable);
	EXPECT_EQ(optionsText(m_settings), before);
	// Filling the controls makes them emit their own change signals; none of these may reach the
	// settings or be passed on as a user's change.
	EXPECT_EQ(m_changed.count(), 0);

	// the total construction leaves the list disabled
	m_settings.m_moistAccumulationFromTotal = true;
	m_settings.m_singleMoistAccumulationOutput = false;
	setup();
	EXPECT_TRUE(total()->isChecked());
	EXPECT_FALSE(list()->isEnabled());
	EXPECT_FALSE(showLayers()->isChecked());
	EXPECT_EQ(m_changed.count(), 0);
}


// What is shown and what is stored part ways here: the form falls back to the total construction,
// but the stored choice of layers survives and returns once layer results exist.
TEST_F(MoistAccumulationWidgetTest, WithoutSingleLayerAssessmentOnlyTheTotalConstructionIsOffered) {
	m_output.m_moistAccumulationLayers = false;
	m_settings.m_moistAccumulationFromTotal = false;
	m_settings.m_singleMoistAccumulationOutput = true;
	setup();
	EXPECT_TRUE(m_widget.isEnabled());
	EXPECT_TRUE(total()->isChecked());
	EXPECT_FALSE(layers()->isChecked());
	EXPECT_FALSE(layers()->isEnabled());
	EXPECT_FALSE(showLayers()->isChecked());
	EXPECT_FALSE(showLayers()->isEnabled());
	EXPECT_FALSE(list()->isEnabled());
	// the settings keep their values for a project with layer results
	EXPECT_FALSE(m_settings.m_moistAccumulationFromTotal);
	EXPECT_TRUE(m_settings.m_singleMoistAccumulationOutput);
	EXPECT_EQ(m_changed.count(), 0);

	// and the next project with layer results offers the layers again
	m_output.m_moistAccumulationLayers = true;
	setup();
	EXPECT_TRUE(layers()->isEnabled());
	EXPECT_TRUE(layers()->isChecked());
	EXPECT_TRUE(showLayers()->isEnabled());
	EXPECT_TRUE(showLayers()->isChecked());
}


TEST_F(MoistAccumulationWidgetTest, StabilityPercentageTakesOverWholeHundredths) {
	struct Case { double m_stored, m_new, m_expected; int m_signals; };
	const Case cases[] = {
		{ 1.0, 1.1, 1.1, 1 },
		// the same hundredth
		{ 1.004, 1.00, 1.004, 0 },
		{ 1.0, 1.009, 1.0, 0 },
		{ 2.0, 2.0, 2.0, 0 },
		// adjacent hundredths whose products with 100 lie just below the whole number
		// (0.29 * 100 = 28.999...): still a change of one hundredth
		{ 0.28, 0.29, 0.29, 1 },
		{ 0.56, 0.57, 0.57, 1 },
		{ 1.15, 1.14, 1.14, 1 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.m_stored) + " -> " + std::to_string(c.m_new));
		m_settings.m_moistureAccumulationCheckPercentage = c.m_stored;
		setup();
		m_changed.clear();
		// Calls the slot directly because the spin box keeps two decimals and could never deliver
		// 1.009, and it emits nothing when its value stays the same. The slot is found by name at
		// run time, so a renamed slot fails here and not at compile time.
		ASSERT_TRUE(QMetaObject::invokeMethod(&m_widget, "on_doubleSpinBoxStabilityPercentage_valueChanged",
											  Qt::DirectConnection, Q_ARG(double, c.m_new)));
		EXPECT_DOUBLE_EQ(m_settings.m_moistureAccumulationCheckPercentage, c.m_expected);
		EXPECT_EQ(m_changed.count(), c.m_signals);
	}

	// through the spin box itself
	m_settings.m_moistureAccumulationCheckPercentage = 1.0;
	setup();
	m_changed.clear();
	spin()->setValue(1.1);
	EXPECT_DOUBLE_EQ(m_settings.m_moistureAccumulationCheckPercentage, 1.1);
	EXPECT_EQ(m_changed.count(), 1);
	// One step adds the 0.1 of singleStep, from 1.1 to 1.2, and has to count as a single change.
	spin()->stepUp();
	EXPECT_DOUBLE_EQ(m_settings.m_moistureAccumulationCheckPercentage, 1.2);
	EXPECT_EQ(m_changed.count(), 2);
}


TEST_F(MoistAccumulationWidgetTest, RadioButtonsSwitchTheSourceAndTheList) {
	setup();
	ASSERT_TRUE(total()->isChecked());
	ASSERT_FALSE(list()->isEnabled());
	// the checked button again: nothing to store
	total()->click();
	EXPECT_EQ(m_changed.count(), 0);
	EXPECT_FALSE(list()->isEnabled());

	layers()->click();
	EXPECT_FALSE(m_settings.m_moistAccumulationFromTotal);
	EXPECT_TRUE(list()->isEnabled());
	// Both radio buttons toggle when the choice moves from one to the other, yet only one change
	// may be announced.
	EXPECT_EQ(m_changed.count(), 1);
	layers()->click();
	EXPECT_EQ(m_changed.count(), 1);

	total()->click();
	EXPECT_TRUE(m_settings.m_moistAccumulationFromTotal);
	EXPECT_FALSE(list()->isEnabled());
	EXPECT_EQ(m_changed.count(), 2);

	// The total construction is selected at this point, so this also shows that the check box
	// works independently of the source.
	showLayers()->click();
	EXPECT_TRUE(m_settings.m_singleMoistAccumulationOutput);
	EXPECT_EQ(m_changed.count(), 3);
	showLayers()->click();
	EXPECT_FALSE(m_settings.m_singleMoistAccumulationOutput);
	EXPECT_EQ(m_changed.count(), 4);
}


TEST_F(MoistAccumulationWidgetTest, LayerItemsSelectTheirSeries) {
	m_settings.m_moistAccumulationFromTotal = false;
	setup();
	// Layer 2 is the third row, as layers count from 0.
	QListWidgetItem * second = itemOfLayer(2);
	ASSERT_NE(second, nullptr);
	// QListWidget emits itemChanged for a new check state and for a new text alike. The renaming
	// at the end therefore needs a widget that compares the check state with the series before it
	// reports a change.
	second->setCheckState(Qt::Unchecked);
	EXPECT_FALSE(selected(2));
	EXPECT_TRUE(selected(0));
	EXPECT_TRUE(selected(1));
	// the series beyond the material ranges has no item and stays as it was
	EXPECT_TRUE(selected(3));
	EXPECT_EQ(m_changed.count(), 1);
	second->setCheckState(Qt::Checked);
	EXPECT_TRUE(selected(2));
	EXPECT_EQ(m_changed.count(), 2);
	// a change of an item's text changes no selection and says nothing
	second->setText("renamed");
	EXPECT_EQ(m_changed.count(), 2);
}


TEST_F(MoistAccumulationWidgetTest, SetupRefillsTheListWithTheSelectionOfTheSeries) {
	setup();
	// Clears the selection flag of the series in m_output. The second setup() builds the list from
	// that flag, which is why the entry comes back as "off".
	itemOfLayer(1)->setCheckState(Qt::Unchecked);
	ASSERT_EQ(m_changed.count(), 1);
	// the report reads its results anew before the next refresh: the helper keeps the choice
	setup();
	EXPECT_EQ(items(), (std::vector<std::string>{ "0 - Masonry:0:on", "1 - Insulation:1:off", "2 - Lime plaster:2:on" }));
	EXPECT_EQ(m_changed.count(), 1);
	EXPECT_FALSE(selected(1));
}


// *** Mould check options ***

TEST_F(MouldCheckWidgetTest, FormTextsAndClassEntries) {
	EXPECT_EQ(m_widget.windowTitle(), "Form");
	EXPECT_EQ(child<QLabel>(m_widget, "label")->text(), "Dynamic mould check models and settings");
	EXPECT_EQ(child<QCheckBox>(m_widget, "checkBoxConstruction")->text(), "Show construction");
	EXPECT_EQ(child<QCheckBox>(m_widget, "checkBoxMouldIsopleth")->text(), "Isopleth model");
	EXPECT_EQ(vtt()->text(), "VTT model");
	EXPECT_EQ(child<QLabel>(m_widget, "labelVTTMaterial")->text(), "Material type");
	EXPECT_EQ(child<QLabel>(m_widget, "labelVTTSurface")->text(), "Surface type");
	EXPECT_EQ(child<QLabel>(m_widget, "labelVTTDecline")->text(), "Decline type");

	// The expected texts stand in entry order. The entry at index i carries class i + 1 as its
	// data, so index 0 is class 1 and the preselected decline at index 3 is class 4.
	struct Box { QComboBox * m_box; std::vector<std::string> m_texts; int m_current; };
	const Box boxes[] = {
		{ material(), { "Very sensitive (pine sapwood)", "Sensitive (spruce, wooden board)",
						"Medium resistant (concrete, mineral wool)", "Resistant (EPS)" }, 0 },
		{ surface(), { "Very sensitive", "Sensitive", "Medium resistant", "Resistant" }, 0 },
		{ decline(), { "Short periods (pine)", "Significant relevant decline", "Relatively low decline",
					   "Almost no decline" }, 3 },
	};
	for (const Box & b : boxes) {
		SCOPED_TRACE(b.m_box->objectName().toStdString());
		// Fatal on purpose: the loop below relies on four entries.
		ASSERT_EQ(b.m_box->count(), 4);
		for (int i = 0; i < 4; ++i) {
			EXPECT_EQ(b.m_box->itemText(i).toStdString(), b.m_texts[static_cast<std::size_t>(i)]);
			EXPECT_EQ(b.m_box->itemData(i).toInt(), i + 1);
		}
		EXPECT_EQ(b.m_box->currentIndex(), b.m_current);
	}
	// filling the boxes before setup() wrote nothing
	EXPECT_EQ(m_changed.count(), 0);
}


TEST_F(MouldCheckWidgetTest, DisabledWithoutMoistureBalanceOrResults) {
	m_settings.m_mouldCheckVTTMaterial = 3;
	m_settings.m_mouldCheckVTT = true;
	const std::string before = optionsText(m_settings);
	// The results flag is the opposite of the balance flag, so each pass lacks exactly one of the
	// two conditions.
	for (bool balance : { false, true }) {
		HyrReportPreviewMouldCheckSettingsWidget widget(nullptr);
		QSignalSpy changed(&widget, &HyrReportPreviewMouldCheckSettingsWidget::settingsChanged);
		HyrReportOutputHelper output = m_output;
		output.m_moistureBalance = balance;
		output.m_resultsAvailable = !balance;
		widget.setup(&m_settings, &output, &m_project);
		EXPECT_FALSE(widget.isEnabled());
		// The stored class 3 would select index 2; index 0 shows that setup() left the boxes of a
		// disabled form alone.
		EXPECT_EQ(widget.findChild<QComboBox *>("comboBoxVTTMaterial")->currentIndex(), 0);
		EXPECT_EQ(optionsText(m_settings), before);
		EXPECT_EQ(changed.count(), 0);
	}
	// without single-layer series the mould options are still offered
	m_output.m_moistMassSeries.clear();
	setup();
	EXPECT_TRUE(m_widget.isEnabled());
}


TEST_F(MouldCheckWidgetTest, SetupSelectsTheStoredClasses) {
	m_settings.m_mouldCheckVTTMaterial = 2;
	m_settings.m_mouldCheckVTTSurface = 3;
	m_settings.m_mouldCheckVTTDecline = 1;
	m_settings.m_mouldCheckConstruction = true;
	m_settings.m_mouldCheckIsopleths = true;
	setup();
	EXPECT_TRUE(m_widget.isEnabled());
	EXPECT_EQ(material()->currentText(), "Sensitive (spruce, wooden board)");
	EXPECT_EQ(surface()->currentText(), "Medium resistant");
	EXPECT_EQ(decline()->currentText(), "Short periods (pine)");
	EXPECT_TRUE(child<QCheckBox>(m_widget, "checkBoxConstruction")->isChecked());
	EXPECT_TRUE(child<QCheckBox>(m_widget, "checkBoxMouldIsopleth")->isChecked());
	EXPECT_FALSE(vtt()->isChecked());
	// Read in the order of optionsText(): total source on, single output off, 1 percent,
	// construction and isopleths on, VTT off, then material 2, surface 3 and decline 1.
	EXPECT_EQ(optionsText(m_settings), "10 1.000000 110 231");

	// a class that no entry has keeps the previous selection and the stored value
	m_settings.m_mouldCheckVTTSurface = 7;
	setup();
	EXPECT_EQ(surface()->currentText(), "Medium resistant");
	EXPECT_EQ(m_settings.m_mouldCheckVTTSurface, 7);
	// until the user picks an entry
	surface()->setCurrentIndex(3);
	EXPECT_EQ(m_settings.m_mouldCheckVTTSurface, 4);
}


TEST_F(MouldCheckWidgetTest, VTTModelSwitchesTheClassChoices) {
	setup();
	EXPECT_FALSE(vtt()->isChecked());
	EXPECT_EQ(vttEnabled(), "000 000");
	// setup() may already have announced a changed class selection, so counting starts afresh
	// before the clicks.
	m_changed.clear();
	vtt()->click();
	EXPECT_TRUE(m_settings.m_mouldCheckVTT);
	EXPECT_EQ(vttEnabled(), "111 111");
	EXPECT_EQ(m_changed.count(), 1);
	vtt()->click();
	EXPECT_FALSE(m_settings.m_mouldCheckVTT);
	EXPECT_EQ(vttEnabled(), "000 000");
	EXPECT_EQ(m_changed.count(), 2);
	// the labels carry no colour of their own
	for (const char * label : { "labelVTTMaterial", "labelVTTSurface", "labelVTTDecline" })
		EXPECT_TRUE(child<QLabel>(m_widget, label)->styleSheet().isEmpty()) << label;

	// stored on: the choices are offered at once
	m_settings.m_mouldCheckVTT = true;
	setup();
	EXPECT_TRUE(vtt()->isChecked());
	EXPECT_EQ(vttEnabled(), "111 111");
}


TEST_F(MouldCheckWidgetTest, EveryChoiceIsStoredAndAnnounced) {
	setup();
	m_changed.clear();
	// The VTT model is off here and the boxes are disabled, but setCurrentIndex() still works from
	// code. Index 2 is stored as class 3. A box signals only a real change, so each index picked
	// must differ from the one that setup() selected.
	material()->setCurrentIndex(2);
	EXPECT_EQ(m_settings.m_mouldCheckVTTMaterial, 3);
	surface()->setCurrentIndex(1);
	EXPECT_EQ(m_settings.m_mouldCheckVTTSurface, 2);
	decline()->setCurrentIndex(2);
	EXPECT_EQ(m_settings.m_mouldCheckVTTDecline, 3);
	EXPECT_EQ(m_changed.count(), 3);
	child<QCheckBox>(m_widget, "checkBoxConstruction")->click();
	EXPECT_TRUE(m_settings.m_mouldCheckConstruction);
	child<QCheckBox>(m_widget, "checkBoxMouldIsopleth")->click();
	EXPECT_TRUE(m_settings.m_mouldCheckIsopleths);
	EXPECT_EQ(m_changed.count(), 5);

	// a selection that setup() changes is written back with the same class
	m_settings.m_mouldCheckVTTDecline = 4;
	m_changed.clear();
	setup();
	EXPECT_EQ(decline()->currentIndex(), 3);
	EXPECT_EQ(m_settings.m_mouldCheckVTTDecline, 4);
	EXPECT_EQ(m_changed.count(), 1);
}
