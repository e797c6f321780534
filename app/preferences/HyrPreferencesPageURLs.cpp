#include "HyrPreferencesPageURLs.h"
#include "ui_HyrPreferencesPageURLs.h"

#include "HyrSettings.h"

namespace {

/*! A cell that can be looked at but not edited: the page stores nothing. */
QTableWidgetItem * readOnlyItem(const QString & text) {
	QTableWidgetItem * item = new QTableWidgetItem(text);
	item->setFlags(item->flags() & ~Qt::ItemIsEditable);
	return item;
}

/*! The shown name of each URL type, in the order of the types: its settings name without the
	leading "URL", translated.
*/
const char * const URL_NAMES[] = {
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "UpdateType"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "NewsFile"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "BugReportSite"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "Forum"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "TutorialSite"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "Helper_LeakageSource"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "Helper_Climate"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "Helper_MaterialDBDialog"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "Helper_MaterialEdit"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "Helper_Outputs"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "Helper_ProjectChecks"),
	QT_TRANSLATE_NOOP("HyrPreferencesPageURLs", "ClimateInformation"),
};
static_assert(sizeof(URL_NAMES) / sizeof(URL_NAMES[0]) == HyrSettings::NUM_URL, "one shown name per URL type");

} // namespace


HyrPreferencesPageURLs::HyrPreferencesPageURLs(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrPreferencesPageURLs)
{
	m_ui->setupUi(this);
	m_ui->tableWidgetURLs->setRowCount(HyrSettings::NUM_URL);
	// the addresses of the language the program runs in come first, as help opens them
	if (HyrSettings::instance().m_langId == "de")
		m_ui->radioButtonGerman->setChecked(true);
}


HyrPreferencesPageURLs::~HyrPreferencesPageURLs() {
	delete m_ui;
}


void HyrPreferencesPageURLs::updateUi() {
	HyrSettings & s = HyrSettings::instance();
	const QString langId = m_ui->radioButtonEnglish->isChecked() ? "en" : "de";
	for (int i = 0; i < HyrSettings::NUM_URL; ++i) {
		s.m_urls[i];	// a missing entry becomes one with empty addresses
		m_ui->tableWidgetURLs->setItem(i, 0, readOnlyItem(tr(URL_NAMES[i])));
		m_ui->tableWidgetURLs->setItem(i, 1, readOnlyItem(s.url(i, langId)));
	}
}


bool HyrPreferencesPageURLs::storeConfig() {
	return true;
}
