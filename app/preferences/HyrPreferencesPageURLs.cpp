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

} // namespace


HyrPreferencesPageURLs::HyrPreferencesPageURLs(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrPreferencesPageURLs)
{
	m_ui->setupUi(this);
	m_ui->tableWidgetURLs->setRowCount(HyrSettings::NUM_URL);
}


HyrPreferencesPageURLs::~HyrPreferencesPageURLs() {
	delete m_ui;
}


void HyrPreferencesPageURLs::updateUi() {
	HyrSettings & s = HyrSettings::instance();
	const QString langId = m_ui->radioButtonEnglish->isChecked() ? "en" : "de";
	for (int i = 0; i < HyrSettings::NUM_URL; ++i) {
		const QString name = HyrSettings::urlTypeName(i);
		s.m_urls[i];	// a missing entry becomes one with empty addresses
		m_ui->tableWidgetURLs->setItem(i, 0, readOnlyItem(name.mid(3)));
		m_ui->tableWidgetURLs->setItem(i, 1, readOnlyItem(s.url(i, langId)));
	}
}


bool HyrPreferencesPageURLs::storeConfig() {
	return true;
}
