#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBox>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <QtVela_RefusalNote.h>
#include <QtVela_ReportPreview.h>

#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>

#include "HyrReportInput2DFramesPageWidget.h"
#include "HyrReportInput2DSketchPageWidget.h"
#include "HyrReportOutput2D.h"
#include "HyrReportOutput2DFramesPageWidget.h"
#include "HyrReportOutput2DSketchPageWidget.h"
#include "Report2DTestSupport.h"
#include "TestLocale.h"
#include "ToolBoxTestSupport.h"

namespace {

typedef V2D::ConstructionViewSettings Settings;

/*! Stands in for the sketch dialog: records what it was given and returns a prepared result. */
struct DialogRecorder {
	HyrReportSketchDialogFunction function() {
		return [this](const V2D::ConstructionData2D & data, const Settings & settings, Settings & result) {
			m_data.push_back(data);
			m_settings.push_back(settings);
			if (m_accept)
				result = m_result;
			return m_accept;
		};
	}
	bool							m_accept = true;
	Settings						m_result;
	std::vector<V2D::ConstructionData2D>	m_data;
	std::vector<Settings>			m_settings;
};

/*! Every colour of 'colors' but those of 'kept' is its opaque grey. */
void expectGreyExcept(const std::map<QString, QColor> & actual, const std::map<QString, QColor> & colors,
					  const QStringList & kept, const char * what)
{
	ASSERT_EQ(actual.size(), colors.size()) << what;
	for (const auto & [name, color] : colors) {
		const int grey = (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
		const QColor expected = kept.contains(name) ? color : QColor(grey, grey, grey, 255);
		EXPECT_EQ(actual.at(name), expected) << what << " " << name.toStdString();
	}
}

class HyrReportSketchPagesTest : public test::Report2DTest {
protected:
	void SetUp() override {
		test::Report2DTest::SetUp();
		reload();
	}

	/*! Loads the wall base with the edits into a new report and preview (pages go with the old one). */
	void reload(const std::vector<std::pair<std::string, std::string>> & edits = {}) {
		m_preview.reset();
		loadWallBase(edits);
		m_data.m_1 = &m_handler.project();
		m_preview = std::make_unique<QtVela::ReportPreview>(m_report2D.get(), &m_data, nullptr);
	}

	/*! The input page over the 2D input report, its settings set as the preview sets them. */
	HyrReportInput2DSketchPageWidget & inputPage() {
		m_inputPage = new HyrReportInput2DSketchPageWidget(m_preview.get(), m_report2D.get(), &m_handler.project());
		m_inputPage->m_runSketchDialog = m_dialog.function();
		m_inputPage->setSettings(&settings());
		return *m_inputPage;
	}

	HyrReportOutput2DSketchPageWidget & outputPage() {
		m_outputReport = std::make_unique<HyrReportOutput2D>(&settings(), 10);
		// as the preview does before the page can be used
		render(*m_outputReport);
		m_outputPage = new HyrReportOutput2DSketchPageWidget(m_preview.get(), m_outputReport.get(), &m_handler.project());
		m_outputPage->m_runSketchDialog = m_dialog.function();
		m_outputPage->setSettings(&settings());
		return *m_outputPage;
	}

	/*! The texts of the buttons of a kind's layout. */
	static std::vector<std::string> buttonTexts(QVBoxLayout * layout) {
		std::vector<std::string> texts;
		for (int i = 0; i < layout->count(); ++i)
			if (auto * b = qobject_cast<QPushButton *>(layout->itemAt(i)->widget()))
				texts.push_back(b->text().toStdString());
		return texts;
	}

	static QPushButton * button(QVBoxLayout * layout, int index) {
		return qobject_cast<QPushButton *>(layout->itemAt(index)->widget());
	}

	void activateOnly(std::initializer_list<int> kinds) {
		settings().m_frameIds.clear();
		settings().m_frameIds.insert(kinds.begin(), kinds.end());
	}

	std::unique_ptr<QtVela::ReportPreview>			m_preview;
	DialogRecorder									m_dialog;
	HyrReportInput2DSketchPageWidget *				m_inputPage = nullptr;
	HyrReportOutput2DSketchPageWidget *				m_outputPage = nullptr;
	std::unique_ptr<HyrReportOutput2D>				m_outputReport;
};

} // namespace


TEST_F(HyrReportSketchPagesTest, InputScaleStoresOneFieldOnce) {
	// stored settings of (4, 1) keep every other field
	settings().setSketchSettings(4, 1, test::sampleSketch(0));
	HyrReportInput2DSketchPageWidget & page = inputPage();
	EXPECT_DOUBLE_EQ(page.m_scaleSpinBox->value(), 1.5);
	EXPECT_DOUBLE_EQ(page.m_labelScaleSpinBox->value(), 3.25);
	page.m_scaleSpinBox->setValue(1.0);
	settings().m_sketchSettings.clear();

	// a refresh sets both spin boxes from the (default) settings and stores nothing
	{
		QSignalSpy emitted(&page, &QtVela::ReportPreviewPageWidget::reportSettingsChanged);
		test::HandlerSignals sent(m_handler);
		page.onSettingsChanged();
		EXPECT_DOUBLE_EQ(page.m_scaleSpinBox->value(), 1.0);
		EXPECT_DOUBLE_EQ(page.m_labelScaleSpinBox->value(), 4.5);
		EXPECT_EQ(emitted.count(), 0);
		EXPECT_TRUE(sent.m_events.empty());
		EXPECT_FALSE(settings().hasSketchSettings(4, 1));
	}

	QSignalSpy emitted(&page, &QtVela::ReportPreviewPageWidget::reportSettingsChanged);
	test::HandlerSignals sent(m_handler);
	page.m_scaleSpinBox->setValue(1.5);
	Settings expected;
	expected.m_reportScaleFactor = 1.5;
	EXPECT_TRUE(settings().sketchSettings(4, 1) == expected);
	EXPECT_EQ(emitted.count(), 1);
	EXPECT_EQ(sent.m_events, (std::vector<std::string>{ "modified(16,null) isModified=1" }));

	// with stored settings: only the label scale changes
	settings().setSketchSettings(4, 1, test::sampleSketch(1));
	page.m_labelScaleSpinBox->setValue(5.0);
	expected = test::sampleSketch(1);
	expected.m_reportLabelScaleFactor = 5.0;
	EXPECT_TRUE(settings().sketchSettings(4, 1) == expected);
	EXPECT_EQ(emitted.count(), 2);

	// without report settings the slots do nothing
	page.setSettings(nullptr);
	page.onSketchScaleChanged(0.7);
	EXPECT_EQ(emitted.count(), 2);
	EXPECT_DOUBLE_EQ(settings().sketchSettings(4, 1).m_reportScaleFactor, test::sampleSketch(1).m_reportScaleFactor);
}


TEST_F(HyrReportSketchPagesTest, InputGroupsAndButtons) {
	HyrReportInput2DSketchPageWidget & page = inputPage();
	EXPECT_EQ(buttonTexts(page.m_interfacesLayout), (std::vector<std::string>{ "Sketch 1", "Sketch 2", "Sketch 3" }));
	EXPECT_EQ(buttonTexts(page.m_contactLayout), (std::vector<std::string>{ "Sketch 1" }));
	EXPECT_EQ(buttonTexts(page.m_initialLayout), (std::vector<std::string>{ "Sketch 1", "Sketch 2" }));
	EXPECT_EQ(buttonTexts(page.m_sourcesLayout), (std::vector<std::string>{ "Sketch 1" }));
	EXPECT_EQ(buttonTexts(page.m_outputsLayout), (std::vector<std::string>{ "Sketch 1", "Sketch 2" }));
	EXPECT_EQ(page.m_sketchButtons.size(), 9);
	EXPECT_EQ(page.m_sketchButtons.value(button(page.m_outputsLayout, 1)), qMakePair(15, 2));
	EXPECT_EQ(page.sketchLayout(4), nullptr);

	const struct {
		const char *		name;
		std::vector<int>	active;
		bool				construction;
		std::vector<bool>	groups;	// interfaces, contact, initial, sources, outputs
	} cases[] = {
		{ "only interfaces", { 5 }, true, { true, false, false, false, false } },
		{ "only outputs", { 15 }, false, { false, false, false, false, true } },
		{ "only construction", { 4 }, true, { false, false, false, false, false } },
		{ "nothing", {}, false, { false, false, false, false, false } },
		{ "initial and sources", { 7, 8 }, true, { false, false, true, true, false } },
	};
	for (const auto & c : cases) {
		settings().m_frameIds.clear();
		settings().m_frameIds.insert(c.active.begin(), c.active.end());
		page.onSettingsChanged();
		EXPECT_EQ(page.m_constructionGroupBox->isVisibleTo(m_preview.get()), c.construction) << c.name;
		const QGroupBox * boxes[] = { page.m_interfacesGroupBox, page.m_contactGroupBox, page.m_initialGroupBox,
									  page.m_sourcesGroupBox, page.m_outputsGroupBox };
		for (int i = 0; i < 5; ++i)
			EXPECT_EQ(boxes[i]->isVisibleTo(m_preview.get()), c.groups[static_cast<std::size_t>(i)]) << c.name << " " << i;
	}
	// inactive kinds get no buttons; the old buttons are gone
	activateOnly({ 5 });
	page.onSettingsChanged();
	EXPECT_EQ(page.m_sketchButtons.size(), 3);
	EXPECT_EQ(page.m_outputsLayout->count(), 0);

	// an active kind without sketches: no button, hidden
	reload({ { "<Assignment type=\"ContactCondition\"", "<!--<Assignment type=\"ContactCondition\"" },
				   { "<Assignment type=\"InitialCondition\"", "--><Assignment type=\"InitialCondition\"" } });
	HyrReportInput2DSketchPageWidget & noContacts = inputPage();
	activateOnly({ 5, 6 });
	noContacts.onSettingsChanged();
	EXPECT_EQ(noContacts.m_contactLayout->count(), 0);
	EXPECT_FALSE(noContacts.m_contactGroupBox->isVisibleTo(m_preview.get()));
	EXPECT_TRUE(noContacts.m_interfacesGroupBox->isVisibleTo(m_preview.get()));
}


TEST_F(HyrReportSketchPagesTest, InputInterfaceSketchDialog) {
	HyrReportInput2DSketchPageWidget & page = inputPage();
	QSignalSpy emitted(&page, &QtVela::ReportPreviewPageWidget::reportSettingsChanged);
	const HyrReportProjectHelper & analysis = m_report2D->m_projectHelper;
	ASSERT_EQ(analysis.m_interfaceColors.size(), 3u);
	m_dialog.m_result = test::sampleSketch(3);
	button(page.m_interfacesLayout, 1)->click();
	ASSERT_EQ(m_dialog.m_data.size(), 1u);
	// "Inside" is the second name; the contact condition is grey as well
	expectGreyExcept(m_dialog.m_data[0].m_interfaceColors, analysis.m_interfaceColors, { "Inside" }, "interfaces");
	expectGreyExcept(m_dialog.m_data[0].m_contactConditionColors, analysis.m_contactConditionColors, {}, "contact");
	EXPECT_EQ(m_dialog.m_data[0].m_initialConditionColors, analysis.m_initialConditionColors);
	// without stored settings: materials greyed, interfaces shown, the rest hidden
	const V2D::ObjectVisibilities interfacesOnly = {{ V2D::OV_Greyed, V2D::OV_Shown, V2D::OV_Hidden, V2D::OV_Hidden,
													  V2D::OV_Hidden, V2D::OV_Hidden }};
	EXPECT_EQ(m_dialog.m_settings[0].m_sceneOptions.m_objectVisibilities, interfacesOnly);
	// accepted: stored under (5, 2)
	EXPECT_TRUE(settings().sketchSettings(5, 2) == test::sampleSketch(3));
	EXPECT_EQ(emitted.count(), 1);

	// stored settings reach the dialog unchanged, the highlighting still applies
	settings().setSketchSettings(5, 2, test::sampleSketch(4));
	m_dialog.m_accept = false;
	test::HandlerSignals sent(m_handler);
	page.openSketchDialog(5, 2);
	ASSERT_EQ(m_dialog.m_settings.size(), 2u);
	EXPECT_TRUE(m_dialog.m_settings[1] == test::sampleSketch(4));
	expectGreyExcept(m_dialog.m_data[1].m_interfaceColors, analysis.m_interfaceColors, { "Inside" }, "stored");
	// rejected: nothing stored or emitted
	EXPECT_TRUE(settings().sketchSettings(5, 2) == test::sampleSketch(4));
	EXPECT_TRUE(sent.m_events.empty());
	EXPECT_EQ(emitted.count(), 1);

	// the contact sketch greys every interface; a number past the names highlights nothing
	page.openSketchDialog(6, 1);
	expectGreyExcept(m_dialog.m_data[2].m_interfaceColors, analysis.m_interfaceColors, {}, "contact sketch");
	EXPECT_EQ(m_dialog.m_data[2].m_contactConditionColors, analysis.m_contactConditionColors);
	page.openSketchDialog(5, 9);
	EXPECT_EQ(m_dialog.m_data[3].m_interfaceColors, analysis.m_interfaceColors);
	EXPECT_TRUE(m_dialog.m_settings[3] == Settings());

	// the construction sketch: no highlighting, the stored or default settings
	page.m_sketchOptionsButton->click();
	EXPECT_EQ(m_dialog.m_data[4].m_interfaceColors, analysis.m_interfaceColors);
	EXPECT_TRUE(m_dialog.m_settings[4] == Settings());

	// a button of an earlier refresh, and a call without sender, open nothing
	page.onDynamicSketchButtonClicked();
	EXPECT_EQ(m_dialog.m_data.size(), 5u);
}


TEST_F(HyrReportSketchPagesTest, InputOutputSketchDialog) {
	// one known quantity: the other outputs get neither quantity nor unit
	KOR::QuantityManager & quantities = HyrSettings::instance().m_quantityManager;
	quantities.addQuantity(KOR::Quantity(KOR::Quantity::STATE, "Temperature", "Temperature", KOR::Unit("C"),
										 KOR::Color(255, 0, 0)));
	HyrReportInput2DSketchPageWidget & page = inputPage();
	const HyrReportProjectHelper & analysis = m_report2D->m_projectHelper;
	page.openSketchDialog(15, 2);
	quantities.clear();
	ASSERT_EQ(m_dialog.m_data.size(), 1u);
	const V2D::ConstructionData2D & data = m_dialog.m_data[0];
	EXPECT_EQ(data.m_outputQuantities, (std::map<QString, QString>{ { "Corner temperature", "Temperature" },
																	  { "Temperature", "Temperature" } }));
	EXPECT_EQ(data.m_outputUnits, (std::map<QString, QString>{ { "Corner temperature", "C" }, { "Temperature", "C" } }));

	// group 2 is "Heat flux" (groups sorted by their names): the others grey and not visible
	ASSERT_EQ(analysis.m_outputColors.size(), 3u);
	expectGreyExcept(data.m_outputColors, analysis.m_outputColors, { "Heat flux" }, "outputs");
	const Settings & s = m_dialog.m_settings[0];
	const V2D::ObjectVisibilities outputsOnly = {{ V2D::OV_Greyed, V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Hidden,
												   V2D::OV_Hidden, V2D::OV_Shown }};
	EXPECT_EQ(s.m_sceneOptions.m_objectVisibilities, outputsOnly);
	ASSERT_EQ(s.m_outputStyles.size(), 3u);
	for (const auto & [name, color] : analysis.m_outputColors) {
		const V2D::AreaStyle & style = s.m_outputStyles.at(name);
		EXPECT_EQ(style.m_color, color) << name.toStdString();
		EXPECT_EQ(style.m_alpha, 120);
		EXPECT_EQ(style.m_brush, 12);
		EXPECT_EQ(style.m_visible, name == "Heat flux") << name.toStdString();
	}
}


TEST_F(HyrReportSketchPagesTest, AssessmentPage) {
	HyrReportOutput2DSketchPageWidget & page = outputPage();
	const struct {
		const char *		name;
		std::vector<int>	active;
		bool				construction;
		bool				frost;
	} cases[] = { { "frost only", { 10 }, false, true }, { "neither", {}, false, false },
				  { "both", { 4, 10 }, true, true }, { "construction only", { 4 }, true, false } };
	for (const auto & c : cases) {
		settings().m_frameIds.clear();
		settings().m_frameIds.insert(c.active.begin(), c.active.end());
		page.onSettingsChanged();
		EXPECT_EQ(page.m_constructionWidget->isVisibleTo(m_preview.get()), c.construction) << c.name;
		EXPECT_EQ(page.m_frostGroupBox->isVisibleTo(m_preview.get()), c.frost) << c.name;
	}

	// the frost dialog without stored settings: materials greyed, everything else hidden;
	// outputs switched on in it are stored hidden all the same
	QSignalSpy emitted(&page, &QtVela::ReportPreviewPageWidget::reportSettingsChanged);
	m_dialog.m_result = test::sampleSketch(1);
	page.m_frostSketchOptionsButton->click();
	ASSERT_EQ(m_dialog.m_settings.size(), 1u);
	const V2D::ObjectVisibilities constructionOnly = {{ V2D::OV_Greyed, V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Hidden,
														V2D::OV_Hidden, V2D::OV_Hidden }};
	EXPECT_EQ(m_dialog.m_settings[0].m_sceneOptions.m_objectVisibilities, constructionOnly);
	Settings expected = test::sampleSketch(1);
	ASSERT_EQ(expected.m_sceneOptions.m_objectVisibilities[V2D::OBJ_Outputs], V2D::OV_Shown);
	expected.m_sceneOptions.m_objectVisibilities[V2D::OBJ_Outputs] = V2D::OV_Hidden;
	EXPECT_TRUE(settings().sketchSettings(10, 1) == expected);
	EXPECT_EQ(emitted.count(), 1);
	// stored settings go to the dialog with their outputs hidden
	settings().setSketchSettings(10, 1, test::sampleSketch(2));
	m_dialog.m_accept = false;
	page.m_frostSketchOptionsButton->click();
	expected = test::sampleSketch(2);
	expected.m_sceneOptions.m_objectVisibilities[V2D::OBJ_Outputs] = V2D::OV_Hidden;
	EXPECT_TRUE(m_dialog.m_settings[1] == expected);
	EXPECT_TRUE(settings().sketchSettings(10, 1) == test::sampleSketch(2));
	EXPECT_EQ(emitted.count(), 1);

	// an accepted construction dialog sets both spin boxes and stores once
	m_dialog.m_accept = true;
	m_dialog.m_result = test::sampleSketch(0);
	test::HandlerSignals sent(m_handler);
	page.m_sketchOptionsButton->click();
	EXPECT_TRUE(m_dialog.m_settings[2] == Settings());
	EXPECT_EQ(m_dialog.m_data[2].m_interfaceColors.size(), 3u);
	EXPECT_EQ(m_dialog.m_data[2].m_interfaceColors, m_outputReport->m_projectHelper.m_interfaceColors);
	EXPECT_DOUBLE_EQ(page.m_scaleSpinBox->value(), 1.5);
	EXPECT_DOUBLE_EQ(page.m_labelScaleSpinBox->value(), 3.25);
	EXPECT_EQ(emitted.count(), 2);
	EXPECT_EQ(sent.m_events, (std::vector<std::string>{ "modified(16,null) isModified=1" }));
	EXPECT_TRUE(settings().sketchSettings(4, 1) == test::sampleSketch(0));

	// "Label scale" changes the label scale of (4, 1), as on the input page
	page.m_labelScaleSpinBox->setValue(2.0);
	expected = test::sampleSketch(0);
	expected.m_reportLabelScaleFactor = 2.0;
	EXPECT_TRUE(settings().sketchSettings(4, 1) == expected);
	HyrReportInput2DSketchPageWidget & input = inputPage();
	input.m_labelScaleSpinBox->setValue(2.5);
	EXPECT_DOUBLE_EQ(settings().sketchSettings(4, 1).m_reportLabelScaleFactor, 2.5);
	EXPECT_DOUBLE_EQ(settings().sketchSettings(4, 1).m_reportScaleFactor, 1.5);
}


// The report window as the program shows the 2D input and the 2D assessment report. A refused
// scale typed on the sketch page, and the user opens the data page before a click on "Close" or
// "Print": the window stays with the sketch page in front (which shows its settings again as it
// shows, the typed text kept), the text, the note beside the box and the focus in it; nothing is
// stored and no print dialog opens. Once mended, "Close" takes the scale.
TEST_F(HyrReportSketchPagesTest, ARefusedScaleOnAPageBehindHoldsTheWindowBack) {
	const struct {
		QLocale::Language	m_language;
		const char *		m_typed;
		const char *		m_note;
		const char *		m_mended;
		double				m_taken;
	} cases[] = {
		{ QLocale::German, "1.000", "\"1.000\" may mean 1000 or 1. Type \"1000\" or \"1\". The previous value 1,00 stays.",
		  "1,5", 1.5 },
		{ QLocale::English, "5", "5 is not between 0.50 and 2.00. The previous value 1.00 stays.", "0.75", 0.75 },
	};
	for (const bool assessment : { false, true }) {
		for (const auto & c : cases) {
			const std::string what = std::string(assessment ? "assessment" : "input") + ", "
									 + QLocale::languageToString(c.m_language).toStdString() + " \"" + c.m_typed + "\"";
			const test::DefaultLocale locale{ QLocale(c.m_language) };
			// the window and its pages made under the locale, as the program makes them
			reload();
			QtVela::ReportPreview & preview = *m_preview;
			QDoubleSpinBox * scale = nullptr;
			QWidget * page = nullptr;
			if (assessment) {
				preview.addPage("Output data", new HyrReportOutput2DFramesPageWidget(&preview));
				HyrReportOutput2DSketchPageWidget & sketch = outputPage();
				scale = sketch.m_scaleSpinBox;
				page = &sketch;
				preview.addPage("Sketch settings", &sketch);
			}
			else {
				preview.addPage("Input data", new HyrReportInput2DFramesPageWidget(&preview));
				HyrReportInput2DSketchPageWidget & sketch = inputPage();
				scale = sketch.m_scaleSpinBox;
				page = &sketch;
				preview.addPage("Sketch settings", &sketch);
			}
			preview.show();
			preview.activateWindow();
			ASSERT_TRUE(QTest::qWaitForWindowActive(&preview)) << what;
			QToolBox * toolBox = preview.findChild<QToolBox *>("toolBox");
			ASSERT_NE(toolBox, nullptr);
			const int sketchItem = toolBox->indexOf(page);
			const int dataItem = sketchItem - 1;
			ASSERT_EQ(toolBox->itemText(dataItem), assessment ? "Output data" : "Input data") << what;
			test::openToolBoxItem(toolBox, sketchItem);
			ASSERT_TRUE(scale->isVisible()) << what;
			scale->setFocus(Qt::OtherFocusReason);
			scale->selectAll();
			QTest::keyClicks(scale, c.m_typed);
			for (const char * button : { "pushButtonClose", "pushButtonPrint" }) {
				const std::string where = what + ", " + button;
				test::openToolBoxItem(toolBox, dataItem);
				ASSERT_FALSE(scale->isVisible()) << where;
				QTest::mouseClick(preview.findChild<QPushButton *>(button), Qt::LeftButton);
				QCoreApplication::processEvents();
				EXPECT_TRUE(preview.isVisible()) << where;
				EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << where;
				EXPECT_EQ(toolBox->currentIndex(), sketchItem) << where;
				EXPECT_TRUE(scale->isVisible()) << where;
				EXPECT_EQ(QApplication::focusWidget(), scale) << where;
				EXPECT_EQ(scale->text().toStdString(), c.m_typed) << where;
				EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), c.m_note) << where;
				EXPECT_FALSE(settings().hasSketchSettings(4, 1)) << where;
				// a print that went on would open the print dialog
				if (!preview.isVisible() || QApplication::focusWidget() != scale)
					break;
			}
			// mended: "Close" takes it
			scale->selectAll();
			QTest::keyClicks(scale, c.m_mended);
			test::openToolBoxItem(toolBox, dataItem);
			QTest::mouseClick(preview.findChild<QPushButton *>("pushButtonClose"), Qt::LeftButton);
			EXPECT_FALSE(preview.isVisible()) << what;
			EXPECT_DOUBLE_EQ(settings().sketchSettings(4, 1).m_reportScaleFactor, c.m_taken) << what;
			settings().m_sketchSettings.clear();
		}
	}
}
