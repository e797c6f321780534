/*
 * Lets the user choose a weather station and the imported climate conditions that its data
 * replaces. selectClimateData() fills the station list and the table, runs the dialog modally and
 * then reads both widgets back into the public result members. Table rows and result flags share
 * the index of the climate condition list, and station entries are shifted by one against the
 * station list of the settings, because entry 0 means "no station".
 */
#include "HyrProjectImportClimateSelectionDialog.h"
#include "ui_HyrProjectImportClimateSelectionDialog.h"

#include <QBrush>
#include <QTableWidgetItem>

#include <HYGRION_KeywordList.h>

#include "HyrImportKeywordUtils.h"
#include "HyrSettings.h"
#include "HyrTableViewRowHeight.h"

HyrProjectImportClimateSelectionDialog::HyrProjectImportClimateSelectionDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrProjectImportClimateSelectionDialog)
{
	m_ui->setupUi(this);
	setTableViewRowHeight(m_ui->tableWidgetCCDFiles, false);
	m_ui->tableWidgetCCDFiles->setHorizontalHeaderLabels(QStringList() << tr("Climate Condition"));
}


// The form object is not a QObject child of the dialog, so Qt does not delete it.
HyrProjectImportClimateSelectionDialog::~HyrProjectImportClimateSelectionDialog() {
	delete m_ui;
}


void HyrProjectImportClimateSelectionDialog::selectClimateData(const std::vector<HYGRION::ClimateCond> & climateConditions) {
	updateClimateComboBox();

	QTableWidget * table = m_ui->tableWidgetCCDFiles;
	table->setRowCount(static_cast<int>(climateConditions.size()));
	for (int i = 0; i < table->rowCount(); ++i) {
		const HYGRION::ClimateCond & cc = climateConditions[static_cast<std::size_t>(i)];
		const QString text = QString("%1 [%2]").arg(QString::fromStdString(cc.m_name),
			QString::fromUtf8(HYGRION::KeywordList::Keyword("ClimateCond::condition_t", cc.m_type)));
		QTableWidgetItem * item = new QTableWidgetItem(text);
		// radiation always comes from the weather file; of the rest only tabulated data can
		if (cc.m_type == HYGRION::ClimateCond::CC_SW_RADIATION_DIRECT
			|| cc.m_type == HYGRION::ClimateCond::CC_SW_RADIATION_DIFFUSE)
		{
			// Without Qt::ItemIsEnabled the user cannot change the check mark, but its state can
			// still be read back below.
			item->setFlags(Qt::ItemIsUserCheckable);
			item->setCheckState(Qt::Checked);
		}
		else if (cc.m_kind == HYGRION::ClimateCond::CK_TABULATED_DATA) {
			item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
			item->setCheckState(Qt::Unchecked);
		}
		else {
			item->setFlags(Qt::ItemIsUserCheckable);
			item->setCheckState(Qt::Unchecked);
		}
		// The table takes ownership of the item.
		table->setItem(i, 0, item);
	}

	// closing the dialog in any way answers with the current choice
	exec();

	// Entry 0 was added without user data, so choosing it gives an empty path.
	m_climateDataFile = m_ui->comboBoxClimate->currentData(Qt::UserRole).toString();
	m_substitutedClimateConditions.assign(static_cast<std::size_t>(table->rowCount()), false);
	for (int i = 0; i < table->rowCount(); ++i)
		m_substitutedClimateConditions[static_cast<std::size_t>(i)] = table->item(i, 0)->checkState() == Qt::Checked;
}


void HyrProjectImportClimateSelectionDialog::updateClimateComboBox() {
	QComboBox * combo = m_ui->comboBoxClimate;
	// Clearing and filling change the current index, which would run the slot on a half-filled
	// list. The slot is therefore called by hand once the list is complete.
	combo->blockSignals(true);
	combo->clear();
	combo->addItem(tr("No weather data selected/custom weather data path"));
	for (const HyrSettings::WeatherStation & station : HyrSettings::instance().m_weatherStationDB) {
		combo->addItem(station.m_name, QString::fromStdString(station.m_filePath.str()));
		if (!station.m_builtIn)
			combo->setItemData(combo->count() - 1, QBrush(Qt::blue), Qt::ForegroundRole);
	}
	combo->setCurrentIndex(0);
	on_comboBoxClimate_currentIndexChanged(0);
	combo->blockSignals(false);
}


// The connection is made by the slot's name: setupUi() calls QMetaObject::connectSlotsByName(), so
// renaming the slot or the combo box breaks it without a compile error.
void HyrProjectImportClimateSelectionDialog::on_comboBoxClimate_currentIndexChanged(int index) {
	const std::vector<HyrSettings::WeatherStation> & stations = HyrSettings::instance().m_weatherStationDB;
	const QString file = m_ui->comboBoxClimate->itemData(index, Qt::UserRole).toString();
	// entry 0 stands for no station; an entry without record shows nothing either
	if (file.isEmpty() || index < 1 || index > static_cast<int>(stations.size())) {
		m_ui->textBrowserLocationInfo->clear();
		return;
	}
	const HyrSettings::WeatherStation & station = stations[static_cast<std::size_t>(index - 1)];
	// "%L1" writes the number in the default locale: 51.0504 shows as "51.05", or "51,05" with a
	// German one.
	const QString longitude = tr("%L1 Deg").arg(station.m_longitude, 0, 'f', 2);
	const QString latitude = tr("%L1 Deg").arg(station.m_latitude, 0, 'f', 2);
	// The station's texts are escaped, since a "<" or "&" in them would be read as markup.
	const QString html = "<html><body><p>" + tr("City/Country") + ": <b>" + station.m_city.toHtmlEscaped() + "</b>/"
		+ "<b>" + station.m_country.toHtmlEscaped() + "</b>, "
		+ tr("Source") + ": <b>" + station.m_source.toHtmlEscaped() + "</b><br>"
		+ tr("Longitude") + ": <b>" + longitude + "</b>, "
		+ tr("Latitude") + ": <b>" + latitude + "</b></p>"
		+ "<p>" + station.m_comment.toHtmlEscaped() + "</p>"
		+ "</body></html>";
	m_ui->textBrowserLocationInfo->setHtml(html);
}
