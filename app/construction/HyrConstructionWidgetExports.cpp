// The construction editor's exports: the sketch of the construction (one-dimensional through
// the export dialog, two-dimensional through the sketch dialog) and the table of the used
// materials on the clipboard.

#include "HyrConstructionWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Parameter.h>
#include <KOR_Path.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>
#include <KOR_Unit.h>

#include <HYGRION_Project.h>

#include <MM_Material.h>

#include <QtVela_Locale.h>

#include <V2D_ConstructionData2D.h>
#include <V2D_Sketch2DDialog.h>

#include "HyrConstructionSketchExportDialog1D.h"
#include "HyrProjectHandler.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"
#include "HyrUndoSketchSettings.h"

namespace {

/*! A text field of the material table: in double quotes, inner quotes doubled. */
QString quoted(const QString & text) {
	QString t = text;
	t.replace('"', "\"\"");
	return '"' + t + '"';
}

/*! A value field: the parameter in 'unit' in the number format of the program's locale, "No"
	when the parameter is not set. Throws when the value cannot be converted into 'unit'.
*/
QString valueField(const KOR::Parameter & p, const KOR::Unit & unit) {
	if (p.name.empty())
		return "No";
	return QtVela::Locale().toString(p.get_value(unit), 'g', 6);
}

/*! The table line of a material read from its file (with the line feed). Heat capacity, vapour
	diffusion resistance factor, water uptake coefficient and liquid conductivity are written in
	the unit the file gives them in.
*/
QString materialLine(const MM::Material & m) {
	auto inOwnUnit = [](const KOR::Parameter & p) { return valueField(p, p.IO_unit); };
	const KOR::Parameter * storage = m.m_paraStorage;
	const KOR::Parameter * transport = m.m_paraTransport;
	const KOR::Unit volumeFraction("m3/m3");
	const QStringList fields = {
		quoted(QString::fromStdString(m.m_identification.m_name.string("en", true))),
		valueField(storage[MM::Material::RHO], KOR::Unit("kg/m3")),
		valueField(transport[MM::Material::LAMBDA], KOR::Unit("W/mK")),
		inOwnUnit(storage[MM::Material::CE]),
		inOwnUnit(transport[MM::Material::MEW]),
		valueField(storage[MM::Material::THETA_80], volumeFraction),
		valueField(storage[MM::Material::THETA_EFF], volumeFraction),
		valueField(storage[MM::Material::THETA_POR], volumeFraction),
		inOwnUnit(transport[MM::Material::AW]),
		inOwnUnit(transport[MM::Material::KLEFF])
	};
	return fields.join(';') + '\n';
}


/*! Sketch colours of field conditions, initial conditions and outputs, and the quantity and unit
	of each output. Throws KOR::Exception for an output whose quantity is not in the settings'
	quantity list.
*/
void setSketchColors(const HYGRION::Project & project, V2D::ConstructionData2D & data) {
	// a later definition of the same name wins
	for (const HYGRION::FieldCond & fc : project.m_conditions.m_fcList)
		data.m_fieldConditionColors[QString::fromStdString(fc.m_name)] = HyrReportProjectHelper::fieldConditionColor(fc.m_type);
	for (const HYGRION::InitialCond & ic : project.m_conditions.m_icList)
		data.m_initialConditionColors[QString::fromStdString(ic.m_name)] =
			HyrReportProjectHelper::initialConditionColor(ic.m_type);
	const KOR::QuantityManager & quantities = HyrSettings::instance().m_quantityManager;
	for (const HYGRION::OutputFile & output : project.m_outputs.m_outputDefinitions) {
		const KOR::Quantity & quantity = quantities.firstQuantityWithName(output.m_quantity);
		const QString name = QString::fromStdString(output.m_name);
		data.m_outputColors[name] = QColor::fromRgba(quantity.m_color.toQRgb());
		data.m_outputQuantities[name] = QString::fromStdString(quantity.m_name);
		data.m_outputUnits[name] = QString::fromStdString(quantity.m_unit.name());
	}
}

} // namespace


void HyrConstructionWidget::on_actionExportSketch_triggered() {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;
	const HYGRION::Project & project = handler.project();
	const HYGRION::Disc & disc = project.m_discretization;
	// a one-dimensional construction is one metre wide (or high) across its layers
	auto unitWidth = [](const KOR::UnitVector & steps) { return steps.m_data.size() == 1 && steps.m_data[0] == 1.0; };

	if (unitWidth(disc.m_xSteps) || unitWidth(disc.m_ySteps)) {
		if (m_sketchExportDialog1D == nullptr)
			m_sketchExportDialog1D = new HyrConstructionSketchExportDialog1D(this);
		m_sketchExportDialog1D->exec();
		return;
	}
	if (disc.m_xSteps.size() > 1 && disc.m_ySteps.size() > 1 && disc.m_zSteps.size() > 1)
		return;

	// the data first: an unknown output quantity ends the export before any dialog shows
	V2D::ConstructionData2D data(&project, true);
	setSketchColors(project, data);

	HyrReportSettings & settings = *HyrSettings::instance().m_reportSettings;
	const int frame = HyrReportSettings::CONSTRUCTION_EDITOR_SKETCH;
	V2D::Sketch2DDialog dialog(nullptr);
	dialog.setDataCollection(data);
	dialog.setConstructionViewSettings(settings.sketchSettings(frame, 0));
	dialog.setSidePanelVisible(false);
	if (dialog.exec() != QDialog::Accepted)
		return;
	// one undo step, none when the dialog changed nothing
	V2D::ConstructionViewSettings arranged = settings.sketchSettings(frame, 0);
	arranged.m_measurementChains = dialog.measurementChains();
	arranged.m_sceneOptions = dialog.sceneOptions();
	arranged.m_measurementChainProperties = dialog.measurementChainProperties();
	HyrUndoSketchSettings::pushIfChanged(frame, 0, arranged);
}


void HyrConstructionWidget::on_actionExportMaterialTable_triggered() {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	QString table = "Name;Density;Lambda;HeatCapacity;My;Theta80;ThetaEff;ThetaPor;Aw;Kleff\n";
	if (handler.isValid()) {
		for (const HYGRION::MaterialReference & ref : handler.project().m_materials.m_materialReferences) {
			KOR::Path path = ref.m_filename;
			try {
				path = handler.replacePathPlaceholders(ref.m_filename);
				// references to missing files are left out without a note
				if (!path.exists())
					continue;
				MM::Material material;
				material.read(path);
				table += materialLine(material);
			}
			catch (KOR::Exception & ex) {
				// a file that cannot be read, or a path with a placeholder nobody provides
				KOR::KOR_Message(ex.msgStack(), KOR::MSG_WARNING,
								 "[HyrConstructionWidget::on_actionExportMaterialTable_triggered]", 1);
				// as many fields as the header: the path for the name, the note under Lambda
				table += quoted(QString::fromStdString(path.str())) + ";;Not valid;;;;;;;\n";
			}
		}
	}
	QApplication::clipboard()->setText(table, QClipboard::Clipboard);
	QMessageBox::information(this, QString(), tr("Material information send to clipboard."));
}
