/*
 * Plays the user of the climate selection dialog and checks the two results it leaves behind: one
 * flag for each climate condition and the path of the chosen weather station. The fixture puts two
 * stations into the settings, from which the dialog fills its combo box. Three tests set up a
 * ModalScript before they call selectClimateData(), because the script has to act while that call
 * runs the dialog; the results are read after it returns. The last test fills the box directly and
 * watches the location text follow the selection.
 */
#include <string>
#include <vector>

#include <QBrush>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QKeyEvent>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "HyrProjectImportClimateSelectionDialog.h"
#include "ImportTestSupport.h"

namespace {

using CC = HYGRION::ClimateCond;
using test::climateCondition;

// builtIn sets both the flag and the path's placeholder, so the two agree: ("Garden.c6b",
// "Garden", false) gives the name "[Garden.c6b] Garden" and the path "${User Climate
// Database}/Garden.c6b".
HyrSettings::WeatherStation station(const std::string & file, const QString & city, bool builtIn) {
	HyrSettings::WeatherStation s;
	s.m_name = "[" + QString::fromStdString(file) + "] " + city;
	s.m_city = city;
	// Mark-up characters on purpose: put into HTML unescaped, "<Saxony>" would be taken for a tag
	// and vanish from the plain text.
	s.m_country = "Germany & <Saxony>";
	s.m_source = "DWD";
	s.m_comment = "a<b&c";
	s.m_filePath = KOR::Path((builtIn ? "${Climate Database}/" : "${User Climate Database}/") + file);
	s.m_builtIn = builtIn;
	s.m_longitude = 13.7321;
	s.m_latitude = -51.05;
	return s;
}


class HyrProjectImportClimateSelectionDialogTest : public ::testing::Test {
protected:
	HyrProjectImportClimateSelectionDialogTest() : m_dlg(nullptr) {
		// Runs after m_dlg is constructed, so the dialog has to read the list later than its
		// constructor. Combo box entry 0 means no station, hence Dresden is entry 1 and Garden
		// entry 2.
		m_settings.m_settings.m_weatherStationDB = {
			station("Dresden.c6b", "Dresden", true),
			station("Garden.c6b", "Garden", false),
		};
	}
	// The widgets are looked up by object name; after a renaming in the form findChild() returns
	// null.
	QComboBox * combo() { return m_dlg.findChild<QComboBox *>("comboBoxClimate"); }
	QTableWidget * table() { return m_dlg.findChild<QTableWidget *>("tableWidgetCCDFiles"); }
	QTextBrowser * info() { return m_dlg.findChild<QTextBrowser *>("textBrowserLocationInfo"); }

	// Declared before m_dlg, so the settings are set up before the dialog and outlive it.
	test::SettingsScope						m_settings{ false };
	HyrProjectImportClimateSelectionDialog	m_dlg;
};


TEST_F(HyrProjectImportClimateSelectionDialogTest, RowsAndCheckStates) {
	const std::vector<CC> conditions = {
		climateCondition("Outdoor", CC::CC_TEMPERATURE, CC::CK_TABULATED_DATA),
		climateCondition("Direct", CC::CC_SW_RADIATION_DIRECT, CC::CK_TABULATED_DATA),
		climateCondition("Diffuse", CC::CC_SW_RADIATION_DIFFUSE, CC::CK_CONSTANT),
		climateCondition("Const", CC::CC_TEMPERATURE, CC::CK_CONSTANT),
		climateCondition("Wave", CC::CC_RELATIVE_HUMIDITY, CC::CK_SINUS),
		climateCondition("Rain", CC::CC_RAIN_FLUX_NORMAL, CC::CK_TABULATED_DATA),
	};
	struct Row { const char * text; bool enabled; bool checked; };
	const Row rows[] = {
		{ "Outdoor [Temperature]", true, false },
		// radiation rows are always checked and cannot be changed, tabulated or not
		{ "Direct [SWRadiationDirect]", false, true },
		{ "Diffuse [SWRadiationDiffuse]", false, true },
		{ "Const [Temperature]", false, false },
		{ "Wave [RelativeHumidity]", false, false },
		{ "Rain [RainFluxNormal]", true, false },
	};
	test::ModalScript script({ [this, &rows](QWidget * w) {
		// Guards the loop, as item() returns null for a row that does not exist.
		ASSERT_EQ(table()->rowCount(), 6);
		for (int i = 0; i < 6; ++i) {
			SCOPED_TRACE(rows[i].text);
			const QTableWidgetItem * item = table()->item(i, 0);
			EXPECT_EQ(item->text().toStdString(), rows[i].text);
			EXPECT_EQ(item->flags().testFlag(Qt::ItemIsEnabled), rows[i].enabled);
			EXPECT_TRUE(item->flags().testFlag(Qt::ItemIsUserCheckable));
			EXPECT_FALSE(item->flags().testFlag(Qt::ItemIsSelectable));
			EXPECT_FALSE(item->flags().testFlag(Qt::ItemIsEditable));
			EXPECT_EQ(item->checkState() == Qt::Checked, rows[i].checked);
		}
		// the user checks the tabulated temperature and picks the second station
		table()->item(0, 0)->setCheckState(Qt::Checked);
		combo()->setCurrentIndex(2);
		w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	} });
	m_dlg.selectClimateData(conditions);
	// Without this, a script that never ran would let its expectations pass unnoticed.
	EXPECT_EQ(script.count(), 1);
	// In the order of the conditions: row 0 checked by the user, rows 1 and 2 fixed as radiation,
	// the rest left unchecked.
	EXPECT_EQ(m_dlg.m_substitutedClimateConditions, (std::vector<bool>{ true, true, true, false, false, false }));
	EXPECT_EQ(m_dlg.m_climateDataFile.toStdString(), "${User Climate Database}/Garden.c6b");
}


// Escape normally rejects a QDialog; here the choices made so far must still arrive in the
// results.
TEST_F(HyrProjectImportClimateSelectionDialogTest, EscapeAnswersWithCurrentChoice) {
	test::ModalScript script({ [this](QWidget * w) {
		combo()->setCurrentIndex(1);
		table()->item(0, 0)->setCheckState(Qt::Checked);
		QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
		// sendEvent() delivers before it returns and takes no ownership, so the event may live on
		// the stack.
		QApplication::sendEvent(w, &escape);
	} });
	m_dlg.selectClimateData({ climateCondition("Outdoor", CC::CC_TEMPERATURE, CC::CK_TABULATED_DATA) });
	EXPECT_EQ(script.count(), 1);
	EXPECT_FALSE(m_dlg.isVisible());
	EXPECT_EQ(m_dlg.m_substitutedClimateConditions, (std::vector<bool>{ true }));
	EXPECT_EQ(m_dlg.m_climateDataFile.toStdString(), "${Climate Database}/Dresden.c6b");
}


TEST_F(HyrProjectImportClimateSelectionDialogTest, NoConditionsNoStations) {
	m_settings.m_settings.m_weatherStationDB.clear();
	test::ModalScript script({ [](QWidget * w) { static_cast<QDialog *>(w)->accept(); } });
	m_dlg.selectClimateData({});
	EXPECT_EQ(script.count(), 1);
	EXPECT_EQ(combo()->count(), 1);
	EXPECT_EQ(combo()->itemText(0).toStdString(), "No weather data selected/custom weather data path");
	EXPECT_EQ(table()->rowCount(), 0);
	EXPECT_TRUE(m_dlg.m_substitutedClimateConditions.empty());
	EXPECT_TRUE(m_dlg.m_climateDataFile.isEmpty());
}


TEST_F(HyrProjectImportClimateSelectionDialogTest, StationListAndLocationInformation) {
	m_dlg.updateClimateComboBox();
	ASSERT_EQ(combo()->count(), 3);
	EXPECT_FALSE(combo()->itemData(0, Qt::UserRole).isValid());
	EXPECT_EQ(combo()->itemData(1, Qt::UserRole).toString().toStdString(), "${Climate Database}/Dresden.c6b");
	// user stations in blue, built-in ones in the list's own colour
	EXPECT_FALSE(combo()->itemData(1, Qt::ForegroundRole).isValid());
	EXPECT_EQ(combo()->itemData(2, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
	EXPECT_TRUE(info()->toPlainText().isEmpty());

	// choosing a user station shows its location; texts of the record show as written
	combo()->setCurrentIndex(2);
	const std::string text = info()->toPlainText().toStdString();
	EXPECT_NE(text.find("City/Country: Garden/Germany & <Saxony>, Source: DWD"), std::string::npos) << text;
	EXPECT_NE(text.find("Longitude: 13.73 Deg, Latitude: -51.05 Deg"), std::string::npos) << text;
	EXPECT_NE(text.find("a<b&c"), std::string::npos) << text;

	// back to no station: the view is cleared
	combo()->setCurrentIndex(0);
	EXPECT_TRUE(info()->toPlainText().isEmpty());

	// an entry whose record has gone shows nothing instead of reading past the list
	m_settings.m_settings.m_weatherStationDB.resize(1);
	// The box still offers entry 2, but its list index 1 is now past the single record left. The
	// step back to entry 0 matters too: QComboBox signals a change only when the index differs.
	combo()->setCurrentIndex(2);
	EXPECT_TRUE(info()->toPlainText().isEmpty());
}

} // namespace
