// The main window's side of the project check: the result dialog's edit and replacement
// requests, the material check after an edited material file, and the deprecated materials of
// a loaded project.

#include "HyrMainWindow.h"

#include <QMessageBox>
#include <QStringList>

#include <HYGRION_Project.h>

#include "HyrCCBCListWidget.h"
#include "HyrConditionListWidget.h"
#include "HyrInterfaceListWidget.h"
#include "HyrMaterialListWidget.h"
#include "HyrOutputListWidget.h"
#include "HyrSettings.h"
#include "HyrThreadBase.h"
#include "HyrUndoProject.h"

using HyrDeprecatedMaterialUtils::DeprecatedMaterial;

std::function<std::vector<HyrProjectCheckObject>(const HYGRION::Project &, HyrProjectHandler &)>
	HyrMainWindow::m_checkProjectReplacement;
// While this is empty, findDeprecated() runs the real search. The check after loading and the
// dialog's replace request both go through it, so a test replaces it for both.
std::function<std::vector<DeprecatedMaterial>(const HYGRION::Project &, HyrProjectHandler &)>
	HyrMainWindow::m_findDeprecatedMaterialsReplacement;
// Changes the project it is given in place; the returned count decides whether an undo step is
// made.
std::function<int(HYGRION::Project &, const std::vector<DeprecatedMaterial> &)>
	HyrMainWindow::m_replaceDeprecatedMaterialsReplacement;

namespace {

/*! The deprecated materials of the project (or of the replacement that tests set). */
std::vector<DeprecatedMaterial> findDeprecated(const HYGRION::Project & project, HyrProjectHandler & handler) {
	if (HyrMainWindow::m_findDeprecatedMaterialsReplacement)
		return HyrMainWindow::m_findDeprecatedMaterialsReplacement(project, handler);
	return HyrDeprecatedMaterialUtils::findDeprecatedMaterials(project, handler);
}

} // namespace


void HyrMainWindow::onProjectCheckRequested() {
	showProjectCheckDialog();
}


// The last result is marked outdated even when no project is open; only the run itself needs one.
void HyrMainWindow::onMaterialCheckRequested() {
	m_projectCheckOutdated = true;
	if (m_projectHandler.isValid())
		runProjectCheck();
}


void HyrMainWindow::onProjectCheckObjectEditRequested(int category, QString objectName) {
	switch (category) {
		case HyrProjectCheckObject::OC_MATERIALS :
			m_materialListWidget->editMaterial(objectName);
			break;
		case HyrProjectCheckObject::OC_INTERFACES :
			m_interfaceListWidget->editDefinition(objectName);
			break;
		case HyrProjectCheckObject::OC_BOUNDARY_CONDITIONS :
			m_bcListWidget->editDefinition(objectName);
			break;
		case HyrProjectCheckObject::OC_FIELD_CONDITIONS :
			m_fieldConditionListWidget->editDefinition(objectName);
			break;
		case HyrProjectCheckObject::OC_OUTPUTS :
			m_outputListWidget->editDefinition(objectName);
			break;
		case HyrProjectCheckObject::OC_CONTACT_CONDITIONS :
			m_contactConditionListWidget->editDefinition(objectName);
			break;
		default :
			// project, climate data, assignments, solver, modules and pipe connections have no
			// list of their own
			break;
	}
}


// Works on a copy, so the open project changes only through the undo step and the replacement can
// be taken back. A count of zero or less pushes nothing, which keeps empty steps out of the undo
// history.
void HyrMainWindow::replaceDeprecatedMaterials(const std::vector<DeprecatedMaterial> & materials, const QString & text) {
	HYGRION::Project copy = m_projectHandler.project();
	const int replaced = m_replaceDeprecatedMaterialsReplacement
		? m_replaceDeprecatedMaterialsReplacement(copy, materials)
		: HyrDeprecatedMaterialUtils::replaceDeprecatedMaterials(copy, materials);
	if (replaced <= 0)
		return;
	// the step announces a replaced project, which reruns the check
	(new HyrUndoProject(text, copy))->push();
}


// May be called repeatedly, as the pending flag lets it act once per request. A call without a
// project drops the request; a call while workers run keeps it for a later one.
void HyrMainWindow::checkDeprecatedMaterials() {
	if (!m_checkDeprecatedMaterialsPending)
		return;
	if (!m_projectHandler.isValid()) {
		m_checkDeprecatedMaterialsPending = false;
		return;
	}
	// the material databases must be current: the check runs again when the last worker is done
	if (!m_workerThreads.isEmpty())
		return;
	// Cleared before any message opens, so a further call, such as one caused by the replaced
	// project, ends at the first test instead of asking again.
	m_checkDeprecatedMaterialsPending = false;
	const std::vector<DeprecatedMaterial> materials = findDeprecated(m_projectHandler.project(), m_projectHandler);
	if (materials.empty())
		return;

	QStringList lines;
	bool replaceable = false;
	for (const DeprecatedMaterial & m : materials) {
		// A found replacement is tested first, so m_deprecatedState matters only without one: -1
		// means there is none, any other value is the ID that was not found. 'Foam' with state 87
		// gives "Foam (replacement ID 87 not found)".
		if (m.m_replacementFound) {
			replaceable = true;
			// One arg() call with all strings fills the markers in a single pass, so a '%2' inside
			// a material name stays as it is.
			lines << tr("%1 → %2 (ID %3)").arg(m.m_name, m.m_replacementName, QString::number(m.m_replacementId));
		}
		else if (m.m_deprecatedState == -1) {
			lines << tr("%1 (removed without replacement)").arg(m.m_name);
		}
		else {
			lines << tr("%1 (replacement ID %2 not found)").arg(m.m_name, QString::number(m.m_deprecatedState));
		}
	}
	const QString text = tr("This project uses deprecated material data sets.\n\n%1").arg(lines.join("\n"));
	const QString dialogId = "deprecated_materials_on_project_load";
	const QString title = tr("Deprecated materials used");
	HyrSettings & settings = HyrSettings::instance();
	// One replaceable record is enough for the question; with none there is nothing to offer and
	// the text is only shown.
	if (!replaceable) {
		settings.showDoNotShowAgainMessage(this, dialogId, title, text);
		return;
	}
	const int answer = settings.showDoNotShowAgainQuestion(this, dialogId, title,
		text + "\n\n" + tr("Replace all available materials now?"), QMessageBox::Yes | QMessageBox::No);
	if (answer != QMessageBox::Yes)
		return;
	// records without replacement are skipped by the replacement
	replaceDeprecatedMaterials(materials, tr("Replaced deprecated materials"));
}


void HyrMainWindow::onProjectCheckReplaceDeprecatedMaterialRequested(QString materialName) {
	if (!m_projectHandler.isValid())
		return;
	std::vector<DeprecatedMaterial> kept;
	// Searched afresh, as the project may have changed since the dialog listed the material.
	// Records are copied because the returned vector ends with the loop.
	for (const DeprecatedMaterial & m : findDeprecated(m_projectHandler.project(), m_projectHandler))
		if (m.m_name == materialName)
			kept.push_back(m);
	// no longer deprecated
	if (kept.empty())
		return;
	if (!kept.front().m_replacementFound) {
		QMessageBox::information(this, tr("Material replacement"),
								 tr("No replacement material is available for '%1'.").arg(materialName));
		return;
	}
	replaceDeprecatedMaterials(kept, tr("Replaced deprecated material"));
}
