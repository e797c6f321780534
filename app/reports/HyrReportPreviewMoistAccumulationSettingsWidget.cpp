/*
 * Couples a form to two external objects: the report settings and the selection flags of the
 * loaded moisture-mass series. setup() stores the pointers, derives the enabled state and pushes
 * the stored values into the controls. User actions travel the other way through the slots, which
 * write straight into those objects and emit settingsChanged() when a value differs. Programmatic
 * check changes on the buttons do not emit clicked(), but the spin box and the list do signal
 * them, so these two need a guard of their own.
 */
#include "HyrReportPreviewMoistAccumulationSettingsWidget.h"
#include "ui_HyrReportPreviewMoistAccumulationSettingsWidget.h"

#include <cmath>

#include <QSignalBlocker>

#include <HYGRION_Project.h>

#include "HyrMaterialNames.h"
#include "HyrReportOutputHelper.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"

namespace {

/*! The percentage in whole hundredths of a percentage point, truncated. The small addend keeps
	a value that the spin box shows with two decimals (0.29, stored as 0.28999...) at its own
	hundredth.
*/
long long hundredths(double percentage) {
	// The addend takes the sign of the value because trunc() cuts towards zero. 0.29 * 100 is
	// 28.999999999999996 and becomes 29 instead of 28; -0.29 likewise becomes -29. 0.294 also
	// gives 29 and so counts as equal to 0.29.
	return static_cast<long long>(std::trunc(percentage * 100 + (percentage < 0 ? -1e-7 : 1e-7)));
}

} // namespace


HyrReportPreviewMoistAccumulationSettingsWidget::HyrReportPreviewMoistAccumulationSettingsWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrReportPreviewMoistAccumulationSettingsWidget),
	m_settings(nullptr),
	m_outputHelper(nullptr),
	m_projectHelper(nullptr)
{
	// setupUi() also connects the on_<object>_<signal> slots by name, so renaming a control in the
	// form or a slot here silently cuts the connection.
	m_ui->setupUi(this);
}


HyrReportPreviewMoistAccumulationSettingsWidget::~HyrReportPreviewMoistAccumulationSettingsWidget() {
	// The form object is no QObject child and has to be deleted here; the controls themselves
	// belong to this widget.
	delete m_ui;
}


void HyrReportPreviewMoistAccumulationSettingsWidget::setup(HyrReportSettings * settings,
	HyrReportOutputHelper * outputHelper, HyrReportProjectHelper * projectHelper)
{
	// The pointers must be stored before any control is touched: setValue() on the spin box runs
	// its slot, which compares with m_settings.
	m_settings = settings;
	m_outputHelper = outputHelper;
	m_projectHelper = projectHelper;
	// The null tests come first, since the later operands dereference the output helper.
	const bool usable = m_settings != nullptr && m_outputHelper != nullptr && m_projectHelper != nullptr
						&& m_outputHelper->m_moistureBalance && m_outputHelper->m_resultsAvailable
						&& !m_outputHelper->m_moistMassSeries.empty();
	setEnabled(usable);
	if (!usable)
		return;

	// setup() may run again for other results, so the states that an earlier call disabled are
	// brought back to a known start first.
	m_ui->radioButtonTotalConstruction->setChecked(true);
	m_ui->radioButtonLayerSelection->setEnabled(true);
	m_ui->checkBoxShowLayers->setChecked(false);
	m_ui->checkBoxShowLayers->setEnabled(true);
	m_ui->listWidgetLayerSelection->setEnabled(false);

	if (m_settings->m_moistAccumulationFromTotal) {
		m_ui->radioButtonTotalConstruction->setChecked(true);
	}
	else {
		m_ui->radioButtonLayerSelection->setChecked(true);
		m_ui->listWidgetLayerSelection->setEnabled(true);
	}
	m_ui->checkBoxShowLayers->setChecked(m_settings->m_singleMoistAccumulationOutput);
	// an unchanged hundredth is not taken over, so showing the stored value changes nothing
	m_ui->doubleSpinBoxStabilityPercentage->setValue(m_settings->m_moistureAccumulationCheckPercentage);

	// This comes after the settings were shown, so that it overrides them in the controls only.
	// setChecked() does not emit clicked(), hence no slot writes the forced choice back.
	if (!m_outputHelper->m_moistAccumulationLayers) {
		// the settings keep their values for a project with layer results
		m_ui->radioButtonTotalConstruction->setChecked(true);
		m_ui->radioButtonLayerSelection->setEnabled(false);
		m_ui->checkBoxShowLayers->setChecked(false);
		m_ui->checkBoxShowLayers->setEnabled(false);
		m_ui->listWidgetLayerSelection->setEnabled(false);
	}

	fillLayerList();
}


void HyrReportPreviewMoistAccumulationSettingsWidget::fillLayerList() {
	// Changing flags, check state or data of an inserted item emits itemChanged(). Without the
	// blocker the slot would run on a half-built item, whose missing user data reads as layer 0
	// and whose state is unchecked, and would deselect layer 0.
	const QSignalBlocker blocker(m_ui->listWidgetLayerSelection);
	m_ui->listWidgetLayerSelection->clear();
	const std::size_t layerCount = m_projectHelper->m_materialRanges1D.size();
	// the names in the program's language, as the input report shows them
	HyrMaterialNames names;
	// A named empty list lets the reference below bind to either operand without copying the
	// project's references.
	const std::vector<HYGRION::MaterialReference> noReferences;
	const std::vector<HYGRION::MaterialReference> & references =
		m_projectHelper->m_project == nullptr ? noReferences : m_projectHelper->m_project->m_materials.m_materialReferences;
	for (const HyrReportOutputHelper::MoistMassSeries & series : m_outputHelper->m_moistMassSeries) {
		// The layer index is used as a position in m_materialRanges1D: with three ranges only 0, 1
		// and 2 get an item.
		if (series.m_layerIndex < 0 || static_cast<std::size_t>(series.m_layerIndex) >= layerCount)
			continue;
		const QString name = names.shownName(m_projectHelper->m_materialRanges1D[static_cast<std::size_t>(series.m_layerIndex)].m_name,
											 references);
		// Passing the list as parent appends the item and hands over its ownership; clear()
		// deletes it on the next fill.
		QListWidgetItem * item = new QListWidgetItem(QString("%1 - %2").arg(series.m_layerIndex).arg(name),
													 m_ui->listWidgetLayerSelection);
		item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
		item->setCheckState(series.m_selected ? Qt::Checked : Qt::Unchecked);
		// The slot finds the series through this number, not through the row, because skipped
		// series shift the rows.
		item->setData(Qt::UserRole, series.m_layerIndex);
	}
}


void HyrReportPreviewMoistAccumulationSettingsWidget::on_radioButtonTotalConstruction_clicked() {
	if (m_settings == nullptr)
		return;
	// Clicking a radio button that is already checked emits clicked() again; the comparison keeps
	// that from triggering a redraw.
	if (!m_settings->m_moistAccumulationFromTotal) {
		m_settings->m_moistAccumulationFromTotal = true;
		emit settingsChanged();
	}
	m_ui->listWidgetLayerSelection->setEnabled(false);
}


void HyrReportPreviewMoistAccumulationSettingsWidget::on_radioButtonLayerSelection_clicked() {
	if (m_settings == nullptr)
		return;
	if (m_settings->m_moistAccumulationFromTotal) {
		m_settings->m_moistAccumulationFromTotal = false;
		emit settingsChanged();
	}
	m_ui->listWidgetLayerSelection->setEnabled(true);
}


void HyrReportPreviewMoistAccumulationSettingsWidget::on_listWidgetLayerSelection_itemChanged(QListWidgetItem *) {
	if (m_settings == nullptr || m_outputHelper == nullptr)
		return;
	bool changed = false;
	// The items are compared with their series one by one, and one signal at the end covers all
	// differences. For each item the first series with its layer number is the one updated.
	for (int i = 0; i < m_ui->listWidgetLayerSelection->count(); ++i) {
		const QListWidgetItem * item = m_ui->listWidgetLayerSelection->item(i);
		const int layer = item->data(Qt::UserRole).toInt();
		const bool selected = item->checkState() == Qt::Checked;
		for (HyrReportOutputHelper::MoistMassSeries & series : m_outputHelper->m_moistMassSeries) {
			if (series.m_layerIndex != layer)
				continue;
			if (series.m_selected != selected) {
				series.m_selected = selected;
				changed = true;
			}
			break;
		}
	}
	if (changed)
		emit settingsChanged();
}


void HyrReportPreviewMoistAccumulationSettingsWidget::on_checkBoxShowLayers_clicked(bool checked) {
	if (m_settings == nullptr)
		return;
	if (m_settings->m_singleMoistAccumulationOutput != checked) {
		m_settings->m_singleMoistAccumulationOutput = checked;
		emit settingsChanged();
	}
}


void HyrReportPreviewMoistAccumulationSettingsWidget::on_doubleSpinBoxStabilityPercentage_valueChanged(double value) {
	if (m_settings == nullptr)
		return;
	// The slot also runs when setup() shows the stored value, so the comparison works on
	// hundredths instead of the raw doubles: a stored 0.294 shown as 0.29 is kept.
	if (hundredths(value) != hundredths(m_settings->m_moistureAccumulationCheckPercentage)) {
		m_settings->m_moistureAccumulationCheckPercentage = value;
		emit settingsChanged();
	}
}
