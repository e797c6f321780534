// Editing the values of the function section editor: typed cells, row count, inserted and
// removed rows, clipboard exchange, chart copies and the value calculator above each table.

#include "HyrMaterialChartTableWidget.h"
#include "ui_HyrMaterialChartTableWidget.h"

#include <cmath>
#include <exception>

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

#include <KOR_Constants.h>
#include <KOR_math.h>

#include <MM_Functions.h>
#include <MM_Material.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_LineSeriesContentModel.h>

#include <QtVela_Locale.h>
#include <QtVela_ValidatingLineEdit.h>

#include "HyrMaterialChartTableWidgetSupport.h"
#include "HyrPreparedMaterial.h"

using namespace HyrMaterialChartTable;

namespace {

/*! The text of the table's rows for the clipboard: "x\ty\n" per row. */
QString rowsText(const KOR::UnitVector & x, const KOR::UnitVector & y) {
	const QtVela::Locale locale;
	QString text;
	// Stops at the shorter vector. The numbers use a default QtVela::Locale, the same kind
	// valuePairsFromText reads with, so copied rows can be pasted back.
	for (unsigned int i = 0; i < x.size() && i < y.size(); ++i)
		text += valueText(locale, x.m_data[i]) + "\t" + valueText(locale, y.m_data[i]) + "\n";
	return text;
}

/*! The row of the start values of the three-input calculators: the second row where there is
	one (the first is the saturated end of most functions), else the first.
*/
unsigned int startRow(const KOR::UnitVector & x) {
	// An empty x also gives 0, so callers make sure there is a first row before they use the
	// result.
	return x.size() > 1 ? 1 : 0;
}

/*! Shows a number in a value input from its first digit on (long numbers would show their end). */
void showValue(QtVela::ValidatingLineEdit * input, double value) {
	input->setValue(value);
	input->setCursorPosition(0);
}

} // namespace


// *** typed values ***

void HyrMaterialChartTableWidget::setTableValue1(bool xColumn, int row, double value) {
	// Rows outside the vectors and columns of unequal length are ignored. Otherwise just the one
	// value changes: tables and charts are not rebuilt here, and dataChanged is emitted only if
	// the write succeeded.
	if (row < 0 || static_cast<unsigned int>(row) >= m_xvals1.size() || m_xvals1.size() != m_yvals1.size())
		return;
	(xColumn ? m_xvals1 : m_yvals1).m_data[row] = value;
	if (applyToMaterial(m_material, false))
		emit dataChanged(m_type);
}


void HyrMaterialChartTableWidget::setTableValue2(bool xColumn, int row, double value) {
	if (row < 0 || static_cast<unsigned int>(row) >= m_xvals2.size() || m_xvals2.size() != m_yvals2.size())
		return;
	(xColumn ? m_xvals2 : m_yvals2).m_data[row] = value;
	if (applyToMaterial(m_material, false))
		emit dataChanged(m_type);
}


// Last step of the operations that change whole rows: shows the vectors, selects a row and writes.
// index is 0 for table 1 and 1 for table 2.
void HyrMaterialChartTableWidget::valuesChanged(int index, int currentRow) {
	updateTables();
	updateCharts();
	QTableWidget * table = tableParts(index).table;
	// The tables were rebuilt above, so a row just added can be selected. For a currentRow outside
	// the table nothing is selected here.
	if (currentRow >= 0 && currentRow < table->rowCount())
		table->setCurrentCell(currentRow, 0);
	if (applyToMaterial(m_material, false))
		emit dataChanged(m_type);
}


// *** rows ***

void HyrMaterialChartTableWidget::setRowCount(int index, int rows) {
	TableParts t = tableParts(index);
	std::vector<double> & x = t.x->m_data;
	std::vector<double> & y = t.y->m_data;
	// New rows repeat the last one, so an empty table cannot grow here; its first values have to
	// come from elsewhere, such as the Create button or the clipboard.
	if (x.empty() || rows < 1 || x.size() != y.size())
		return;
	const std::size_t n = static_cast<std::size_t>(rows);
	// A count the vectors already have changes nothing, so a spin box that is merely set to the
	// current size ends here without a write.
	if (n == x.size())
		return;
	if (n > x.size()) {
		// the new rows repeat the last one: not written until the user gives them their own x
		x.resize(n, x.back());
		y.resize(n, y.back());
	}
	else {
		// Rows are cut from the end and their values are lost; growing again repeats the new last
		// row.
		x.resize(n);
		y.resize(n);
	}
	valuesChanged(index, rows - 1);
}


void HyrMaterialChartTableWidget::insertRow(int index) {
	TableParts t = tableParts(index);
	const QModelIndexList selected = t.table->selectionModel()->selectedIndexes();
	if (selected.size() != 1 || m_valuesLocked)
		return;
	std::vector<double> & x = t.x->m_data;
	std::vector<double> & y = t.y->m_data;
	const int r = selected.front().row();
	if (r < 0 || static_cast<std::size_t>(r) >= x.size() || x.size() != y.size())
		return;
	// The new row goes above the selected one with the mean of its neighbours: between (0, 0) and
	// (1, 0.25) it is (0.5, 0.125). The means are taken before the insertion shifts the indexes.
	if (r > 0) {
		const double xMean = 0.5 * (x[r - 1] + x[r]);
		const double yMean = 0.5 * (y[r - 1] + y[r]);
		x.insert(x.begin() + r, xMean);
		y.insert(y.begin() + r, yMean);
	}
	else {
		// Row 0 has no neighbour above, so it is doubled. The first two x are then equal, and
		// strictlyIncreasing is false until one is edited.
		x.insert(x.begin(), x.front());
		y.insert(y.begin(), y.front());
	}
	valuesChanged(index, r);
}


void HyrMaterialChartTableWidget::removeRow(int index) {
	TableParts t = tableParts(index);
	const QModelIndexList selected = t.table->selectionModel()->selectedIndexes();
	std::vector<double> & x = t.x->m_data;
	std::vector<double> & y = t.y->m_data;
	// At least two rows have to remain, so a table of two cannot be shortened here.
	if (selected.size() != 1 || m_valuesLocked || x.size() <= 2 || x.size() != y.size())
		return;
	const int r = selected.front().row();
	if (r < 0 || static_cast<std::size_t>(r) >= x.size())
		return;
	x.erase(x.begin() + r);
	y.erase(y.begin() + r);
	// Selects the row that moved up into the gap, or the new last one: removing row 3 of rows 0 to
	// 3 selects row 2.
	valuesChanged(index, static_cast<std::size_t>(r) < x.size() ? r : r - 1);
}


void HyrMaterialChartTableWidget::selectionChanged(int index) {
	TableParts t = tableParts(index);
	// The buttons follow the conditions insertRow and removeRow test themselves: one selected
	// cell, no lock, and more than two rows for removal.
	const bool oneCell = t.table->selectionModel()->selectedIndexes().size() == 1 && !m_valuesLocked;
	t.insertRow->setEnabled(oneCell);
	t.removeRow->setEnabled(oneCell && t.table->rowCount() > 2);
}


void HyrMaterialChartTableWidget::on_spinBoxRowCount1_valueChanged(int rows) {
	setRowCount(0, rows);
}


void HyrMaterialChartTableWidget::on_spinBoxRowCount2_valueChanged(int rows) {
	setRowCount(1, rows);
}


void HyrMaterialChartTableWidget::on_toolButtonInsertRow1_clicked() {
	insertRow(0);
}


void HyrMaterialChartTableWidget::on_toolButtonInsertRow2_clicked() {
	insertRow(1);
}


void HyrMaterialChartTableWidget::on_toolButtonRemoveRow1_clicked() {
	removeRow(0);
}


void HyrMaterialChartTableWidget::on_toolButtonRemoveRow2_clicked() {
	removeRow(1);
}


void HyrMaterialChartTableWidget::on_tableWidgetValues1_itemSelectionChanged() {
	selectionChanged(0);
}


void HyrMaterialChartTableWidget::on_tableWidgetValues2_itemSelectionChanged() {
	selectionChanged(1);
}


// *** clipboard ***

bool HyrMaterialChartTableWidget::valuePairsFromText(const QString & text, std::vector<double> & x,
													 std::vector<double> & y, QString & errorText)
{
	// All or nothing: each failure below leaves x and y empty and sets errorText, so a caller gets
	// no partial result. The order of the x values is not tested.
	x.clear();
	y.clear();
	errorText.clear();
	const QString tooFew = "Less than 2 value pairs. Text not valid.";
	const QStringList lines = text.split('\n');
	// A first test for text without a line break. One pair with a trailing line break splits into
	// two entries and passes, which is why the pairs are counted again at the end.
	if (lines.size() < 2) {
		errorText = tooFew;
		return false;
	}
	const QtVela::Locale locale;
	for (const QString & line : lines) {
		// Takes off a carriage return at the line end, and tabs at either end as well: a line with
		// just a first value and a tab is then one part and is refused.
		const QString trimmed = line.trimmed();
		if (trimmed.isEmpty())
			continue;
		const QStringList parts = trimmed.split('\t');
		const QString invalid = "'%1' is not a valid value pair.";
		if (parts.size() != 2) {
			x.clear();
			y.clear();
			errorText = invalid.arg(parts.join(' '));
			return false;
		}
		double values[2];
		for (int i = 0; i < 2; ++i) {
			bool ok = false;
			values[i] = locale.toDouble(parts[i], &ok);
			if (!ok || !std::isfinite(values[i])) {
				x.clear();
				y.clear();
				errorText = invalid.arg(parts[i]);
				return false;
			}
		}
		x.push_back(values[0]);
		y.push_back(values[1]);
	}
	if (x.size() < 2) {
		x.clear();
		y.clear();
		errorText = tooFew;
		return false;
	}
	return true;
}


bool HyrMaterialChartTableWidget::valuePairsFromClipboard(std::vector<double> & x, std::vector<double> & y,
														  QString & errorText) const
{
	return valuePairsFromText(QGuiApplication::clipboard()->text(), x, y, errorText);
}


void HyrMaterialChartTableWidget::copyFromClipboard(int index) {
	TableParts t = tableParts(index);
	std::vector<double> x;
	std::vector<double> y;
	QString error;
	// Parsed into locals, so a refused text leaves the section's vectors as they were.
	if (valuePairsFromClipboard(x, y, error)) {
		t.x->m_data = x;
		t.y->m_data = y;
	}
	else {
		QMessageBox::critical(this, tr("Error while copy from clipboard"), error, QMessageBox::Ok);
	}
	valuesChanged(index, 0);
}


void HyrMaterialChartTableWidget::copyToClipboard(int index) {
	TableParts t = tableParts(index);
	QGuiApplication::clipboard()->setText(rowsText(*t.x, *t.y));
}


void HyrMaterialChartTableWidget::on_toolButtonCopyFromClipboard1_clicked() {
	copyFromClipboard(0);
}


void HyrMaterialChartTableWidget::on_toolButtonCopyFromClipboard2_clicked() {
	copyFromClipboard(1);
}


void HyrMaterialChartTableWidget::on_toolButtonCopyToClipboard1_clicked() {
	copyToClipboard(0);
}


void HyrMaterialChartTableWidget::on_toolButtonCopyToClipboard2_clicked() {
	copyToClipboard(1);
}


void HyrMaterialChartTableWidget::on_pushButtonExportChart_clicked() {
	if (!m_ui->widgetChart1->isHidden())
		m_ui->widgetChart1->copyToClipboardAsPixmap();
}


void HyrMaterialChartTableWidget::on_pushButtonCopyData1_clicked() {
	if (m_ui->widgetChart1->isHidden())
		return;
	// Without own values the reference curve is copied instead. If that is empty too, the
	// clipboard keeps its content.
	const QString rows = m_xvals1.empty() ? rowsText(m_xvalsRef1, m_yvalsRef1) : rowsText(m_xvals1, m_yvals1);
	if (rows.isEmpty())
		return;
	typedef CHL::AbstractCartesianChartModel CM;
	const QString xTitle = m_chartModel1->axisData(CM::AxisX, CM::AxisTitleText).toString();
	const QString yTitle = m_chartModel1->axisData(CM::AxisYLeft, CM::AxisTitleText).toString();
	// The three texts go into one arg call, so a percent sign with a digit in a title is not taken
	// for a place marker.
	QGuiApplication::clipboard()->setText(QString("%1\t%2\n%3").arg(xTitle, yTitle, rows));
}


// *** value calculator ***

void HyrMaterialChartTableWidget::setValueInputModes(int mode1, int mode2) {
	// Kept because the editingFinished slots of inputs 1 and 2 of table 1 choose the thermal
	// conductivity calculation by m_valueInputMode1.
	m_valueInputMode1 = mode1;
	m_valueInputMode2 = mode2;
	for (int index = 0; index < 2; ++index) {
		TableParts t = tableParts(index);
		const int mode = index == 0 ? mode1 : mode2;
		for (int k = 0; k < 3; ++k) {
			// Mode 1 shows two inputs, mode 2 all three, and mode 0 none.
			const bool shown = (mode == 1 && k < 2) || mode == 2;
			t.labels[k]->setVisible(shown);
			t.inputs[k]->setVisible(shown);
		}
	}
}


void HyrMaterialChartTableWidget::setupValueInputs(const HyrPreparedMaterial & prepared) {
	// m_material must not be null here. m supplies the limits, while the prepared copy is used for
	// evaluating functions.
	const MM::Material & m = *m_material;
	const MM::Material * pm = &prepared.m_material;
	const double thetaPor = m.m_paraStorage[MM::Material::THETA_POR].value;
	const double thetaEff = m.m_paraStorage[MM::Material::THETA_EFF].value;
	const QString rhHeader = "RH\n[-]";
	TableParts t1 = tableParts(0);
	TableParts t2 = tableParts(1);
	const bool has1 = !m_xvals1.empty();
	const bool has2 = !m_xvals2.empty();
	bool enable1 = has1;
	bool keepValues = false;
	int mode1 = 0;
	int mode2 = 0;

	// start values: the first row (x, y), or for three inputs the three given
	auto start2 = [&]() {
		if (has1) {
			showValue(t1.inputs[0], m_xvals1.m_data.front());
			showValue(t1.inputs[1], m_yvals1.m_data.front());
		}
	};
	auto labels = [](TableParts & t, const QString & a, const QString & b, const QString & c) {
		t.labels[0]->setText(a);
		t.labels[1]->setText(b);
		t.labels[2]->setText(c);
	};
	auto range = [](QtVela::ValidatingLineEdit * input, double minimum, double maximum, const QString & name) {
		input->setup(minimum, maximum, name, true, true);
	};

	switch (m_type) {
		case MFT_AirPermeability :
		case MFT_AirPermeabilityLinear :
			mode1 = 1;
			range(t1.inputs[0], 0, thetaPor, tr("Moisture content"));
			start2();
			break;
		case MFT_ThermalConductivityLinear :
		case MFT_ThermalConductivityMoisture :
			// Without a table the moisture section keeps the numbers in its inputs; the other
			// types get 0 in the loop at the end.
			keepValues = m_type == MFT_ThermalConductivityMoisture;
			range(t1.inputs[0], 0, thetaEff, tr("Moisture content"));
			// The calculator converts between humidity and moisture content, which needs a usable
			// storage function. Otherwise just two inputs are offered.
			if (prepared.m_storageUsable) {
				mode1 = 2;
				range(t1.inputs[1], 0, 1, tr("Relative humidity"));
				if (has1) {
					const unsigned int r = startRow(m_xvals1);
					double rh = 0;
					try {
						rh = MM::RHFromThetal(pm)(m_xvals1.m_data[r]);
					}
					catch (std::exception &) {
						// shown as 0
					}
					showValue(t1.inputs[0], m_xvals1.m_data[r]);
					showValue(t1.inputs[1], rh);
					showValue(t1.inputs[2], m_yvals1.m_data[r]);
				}
			}
			else {
				mode1 = 1;
				start2();
			}
			break;
		case MFT_ThermalConductivityTemperature :
			mode1 = 1;
			// The limits are the ends of the table, which relies on rising x values. Without a
			// table the input keeps its earlier range.
			if (has1)
				range(t1.inputs[0], m_xvals1.m_data.front(), m_xvals1.m_data.back(), tr("Temperature"));
			start2();
			break;
		case MFT_MoistureRetention : {
			mode1 = 2;
			mode2 = 2;
			const double first = has1 ? m_xvals1.m_data.front() : 1;
			const double last = has1 ? m_xvals1.m_data.back() : 1;
			range(t1.inputs[0], first, last, tr("Capillary pressure"));
			range(t1.inputs[1], 0, 1, tr("Relative humidity"));
			range(t2.inputs[0], 0, thetaEff, tr("Moisture content"));
			if (has1) {
				const unsigned int r = startRow(m_xvals1);
				showValue(t1.inputs[0], m_xvals1.m_data[r]);
				showValue(t1.inputs[1], rhFrompC(m_xvals1.m_data[r]));
				showValue(t1.inputs[2], m_yvals1.m_data[r]);
			}
			if (has2) {
				const unsigned int r = startRow(m_xvals2);
				// Table 2 shows Theta_l, pC, humidity, while table 1 shows pC, humidity, Theta_l;
				// the humidity comes from pC in both.
				showValue(t2.inputs[0], m_xvals2.m_data[r]);
				showValue(t2.inputs[1], m_yvals2.m_data[r]);
				showValue(t2.inputs[2], rhFrompC(m_yvals2.m_data[r]));
			}
			break;
		}
		case MFT_SorptionIsotherm :
			mode1 = 1;
			range(t1.inputs[0], 0, 1, tr("Relative humidity"));
			start2();
			break;
		case MFT_LiquidConductivity :
		case MFT_LiquidDiffusivity :
		case MFT_VaporPermeability :
			mode1 = 1;
			range(t1.inputs[0], 0, thetaEff, tr("Moisture content"));
			start2();
			break;
		case MFT_VaporDiffusionResistanceFactor :
			// the input keeps the range it had
			mode1 = 1;
			start2();
			break;
		case MFT_VaporPermeabilityStandard :
			mode1 = 1;
			range(t1.inputs[0], 0, thetaPor, tr("Moisture content"));
			start2();
			enable1 = false;
			break;
		default :
			break;
	}

	setValueInputModes(mode1, mode2);
	if (mode1 == 1)
		labels(t1, m_xHeader1, m_yHeader1, QString());
	else if (mode1 == 2)
		labels(t1, m_xHeader1, rhHeader, m_yHeader1);
	if (mode2 == 2)
		labels(t2, m_xHeader2, m_yHeader2, rhHeader);

	// input 1 takes the argument; in the three-input calculator of table 1 input 2 does too
	t1.inputs[0]->setReadOnly(false);
	// Input 2 is an argument in mode 2 only. In mode 1 it is a result, and
	// on_lineEditValue1_2_editingFinished uses this flag to ignore it.
	t1.inputs[1]->setReadOnly(mode1 != 2);
	t1.inputs[2]->setReadOnly(true);
	t2.inputs[0]->setReadOnly(false);
	t2.inputs[1]->setReadOnly(true);
	t2.inputs[2]->setReadOnly(true);
	for (int k = 0; k < 3; ++k) {
		t1.inputs[k]->setEnabled(enable1);
		t2.inputs[k]->setEnabled(has2);
		if (!has1 && !keepValues)
			showValue(t1.inputs[k], 0);
		if (!has2)
			showValue(t2.inputs[k], 0);
	}
}


void HyrMaterialChartTableWidget::on_lineEditValue1_1_editingFinished() {
	QtVela::ValidatingLineEdit * input = m_ui->lineEditValue1_1;
	if (m_material == nullptr || !input->isValid())
		return;
	const double x = input->value();
	// Prepared anew for each edit, so the result follows the material as it is now. pm points into
	// this object and must not outlive it.
	const HyrPreparedMaterial prepared(*m_material);
	const MM::Material * pm = &prepared.m_material;
	QtVela::ValidatingLineEdit * result = m_ui->lineEditValue1_2;
	switch (m_type) {
		case MFT_AirPermeability :
		case MFT_AirPermeabilityLinear :
			showValue(result, MM::KgFromThetal(pm)(x));
			break;
		case MFT_ThermalConductivityLinear :
		case MFT_ThermalConductivityMoisture :
			// With three inputs the humidity goes to input 2 and the conductivity to input 3; with
			// two, input 2 is the conductivity.
			if (m_valueInputMode1 == 2) {
				showValue(result, MM::RHFromThetal(pm)(x));
				showValue(m_ui->lineEditValue1_3, MM::LamdaFromThetal(pm)(x));
			}
			else {
				showValue(result, MM::LamdaFromThetal(pm)(x));
			}
			break;
		case MFT_ThermalConductivityTemperature :
			showValue(result, MM::LamdaFromT(pm)(x));
			break;
		case MFT_MoistureRetention :
			showValue(result, rhFrompC(x));
			showValue(m_ui->lineEditValue1_3, MM::ThetalFrompC(pm)(x));
			break;
		case MFT_SorptionIsotherm :
			showValue(result, MM::ThetalFromRH(pm)(x));
			break;
		case MFT_LiquidConductivity :
			showValue(result, MM::KlFromThetal(pm)(x));
			break;
		case MFT_LiquidDiffusivity :
			showValue(result, MM::DlFromThetal(pm)(x));
			break;
		case MFT_VaporPermeability :
		case MFT_VaporPermeabilityStandard :
			showValue(result, MM::KvFromThetal(pm)(x));
			break;
		case MFT_VaporDiffusionResistanceFactor :
			showValue(result, MM::MewFromRH(pm)(x));
			break;
		default :
			break;
	}
}


void HyrMaterialChartTableWidget::on_lineEditValue1_2_editingFinished() {
	QtVela::ValidatingLineEdit * input = m_ui->lineEditValue1_2;
	if (m_material == nullptr || input->isReadOnly() || !input->isValid())
		return;
	const double phi = input->value();
	if (m_type == MFT_MoistureRetention) {
		// Reverses rhFrompC: pc = -ln(phi) * rrt, then the decimal logarithm. With rrt near 1.35e8
		// Pa a phi of 0.5 gives about 9.4e7 Pa, a pC of about 7.97.
		const double rrt = KOR::RHO_W * KOR::R_VAPOR * KOR::T_DEFAULT;
		double pc;
		// A phi of 0 has no finite logarithm, so very small values share one fixed pressure. At
		// the upper end phi = 1 would give pc 0, which has no logarithm either; from the humidity
		// that belongs to 1 Pa upwards pc is held at 1, so pC is 0.
		if (phi < KOR::MIN_RH)
			pc = -(KOR::T_DEFAULT * KOR::MIN_PC_T);
		else if (phi >= std::exp(-1 / rrt))
			pc = 1;
		else
			pc = -std::log(phi) * rrt;
		const double pC = KOR::f_log10(pc);
		const HyrPreparedMaterial prepared(*m_material);
		showValue(m_ui->lineEditValue1_1, pC);
		showValue(m_ui->lineEditValue1_3, MM::ThetalFrompC(&prepared.m_material)(pC));
	}
	else if ((m_type == MFT_ThermalConductivityLinear || m_type == MFT_ThermalConductivityMoisture)
			 && m_valueInputMode1 == 2)
	{
		const HyrPreparedMaterial prepared(*m_material);
		// The moisture content is found from phi first and then used as the argument for the
		// conductivity, so all three inputs describe the same state.
		const double thetal = MM::ThetalFromRH(&prepared.m_material)(phi);
		showValue(m_ui->lineEditValue1_1, thetal);
		showValue(m_ui->lineEditValue1_3, MM::LamdaFromThetal(&prepared.m_material)(thetal));
	}
}


void HyrMaterialChartTableWidget::on_lineEditValue2_1_editingFinished() {
	QtVela::ValidatingLineEdit * input = m_ui->lineEditValue2_1;
	if (m_material == nullptr || m_type != MFT_MoistureRetention || !input->isValid())
		return;
	const HyrPreparedMaterial prepared(*m_material);
	// Table 2 is read the other way round: pC follows from the moisture content, and the humidity
	// from that pC by the Kelvin relation.
	const double pC = MM::pCFromThetal(&prepared.m_material)(input->value());
	showValue(m_ui->lineEditValue2_2, pC);
	showValue(m_ui->lineEditValue2_3, rhFrompC(pC));
}


void HyrMaterialChartTableWidget::on_lineEditValue2_2_editingFinished() {
	// the moisture content calculator takes its argument from input 1 only
}
