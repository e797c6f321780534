// The Outputs tab of the 3D preview: output assignments listed by kind, the preview of the one
// chosen, and the list of its ranges or coordinates.
#include "HyrPreview3DDialog.h"
#include "ui_HyrPreview3DDialog.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <HYGRION_Project.h>

#include "Hyr3DSceneView.h"

namespace {

/*! At most this many ranges or coordinates are listed in the details. */
const int MAX_DETAIL_LINES = 6;

} // namespace


// The project is stored first and its outputs collected next, because updateOutputLists() reads
// m_geometry.m_outputs and updateOutputPreview() tests m_project. The pointer is kept and used on
// every later preview, so it has to stay valid as long as the dialog does.
void HyrPreview3DDialog::setProject(const HYGRION::Project * project) {
	m_project = project;
	if (m_project != nullptr) {
		m_ui->tabWidgetSidePanel->setTabEnabled(1, true);
		m_geometry.collectOutputs(*m_project);
	}
	else {
		m_ui->tabWidgetSidePanel->setTabEnabled(1, false);
		// Moves away from the tab that has just been disabled, so that it does not stay the
		// current one.
		m_ui->tabWidgetSidePanel->setCurrentWidget(m_ui->tabGeometry);
	}
	updateOutputLists();
	// Called explicitly because the tab's change signal comes only when the current tab really
	// changes.
	updateOutputPreview();
}


void HyrPreview3DDialog::updateOutputLists() {
	fillOutputList(m_ui->listWidgetOutputElements, m_geometry.m_outputs, X3D_HygrionGeometrie::OK_ELEMENT);
	fillOutputList(m_ui->listWidgetOutputSides, m_geometry.m_outputs, X3D_HygrionGeometrie::OK_SIDE);
	fillOutputList(m_ui->listWidgetOutputCoordinates, m_geometry.m_outputs, X3D_HygrionGeometrie::OK_COORDINATE);
	if (m_ui->listWidgetOutputElements->count() + m_ui->listWidgetOutputSides->count()
		+ m_ui->listWidgetOutputCoordinates->count() > 0)
	{
		m_ui->labelOutputInfo->setText(tr("Select exactly one output to preview it on top of the material geometry."));
		m_ui->labelOutputDetails->setText(tr("Range or coordinate details of the selected output are shown here."));
	}
	else {
		m_ui->labelOutputInfo->setText(tr("This project does not contain output assignments."));
		m_ui->labelOutputDetails->setText(tr("No output assignment details available."));
	}
}


// Lists the entries of one kind, in the order of 'outputs'. An entry named Top with a count of 3
// is shown as "Top (3)".
void HyrPreview3DDialog::fillOutputList(QListWidget * list, const std::vector<X3D_HygrionGeometrie::OutputEntry> & outputs,
										int kind)
{
	list->clear();
	for (const X3D_HygrionGeometrie::OutputEntry & entry : outputs) {
		if (entry.m_kind != kind)
			continue;
		const QString name = QString::fromStdString(entry.m_name);
		QListWidgetItem * item = new QListWidgetItem(QString("%1 (%2)").arg(name).arg(entry.m_count), list);
		// The bare name is stored beside the shown text, which also carries the count;
		// updateOutputPreview() looks assignments up by this name and by the kind in the next
		// role.
		item->setData(Qt::UserRole, name);
		item->setData(Qt::UserRole + 1, entry.m_kind);
	}
}


// The three selection slots work alike: the chosen list empties the other two, then the preview is
// rebuilt. The flag stops the changes made by clearOtherOutputSelections() from entering here
// again, where they would clear the list the user has just chosen from.
void HyrPreview3DDialog::on_listWidgetOutputElements_itemSelectionChanged() {
	if (m_updatingOutputSelection)
		return;
	clearOtherOutputSelections(m_ui->listWidgetOutputElements);
	updateOutputPreview();
}


void HyrPreview3DDialog::on_listWidgetOutputSides_itemSelectionChanged() {
	if (m_updatingOutputSelection)
		return;
	clearOtherOutputSelections(m_ui->listWidgetOutputSides);
	updateOutputPreview();
}


void HyrPreview3DDialog::on_listWidgetOutputCoordinates_itemSelectionChanged() {
	if (m_updatingOutputSelection)
		return;
	clearOtherOutputSelections(m_ui->listWidgetOutputCoordinates);
	updateOutputPreview();
}


// Leaving the Outputs tab removes the preview but keeps the current item of its list, so coming
// back builds the same preview again.
void HyrPreview3DDialog::on_tabWidgetSidePanel_currentChanged(int /*index*/) {
	updateOutputPreview();
}


// Empties each output list except 'keep'; with null no list matches and all three are emptied.
// Callers refresh the preview themselves, since the selection slots return early meanwhile.
void HyrPreview3DDialog::clearOtherOutputSelections(QListWidget * keep) {
	m_updatingOutputSelection = true;
	for (QListWidget * list : {m_ui->listWidgetOutputElements, m_ui->listWidgetOutputSides,
		 m_ui->listWidgetOutputCoordinates})
	{
		if (list == keep)
			continue;
		list->clearSelection();
		// Clearing the selection leaves the current item in place, and updateOutputPreview() goes
		// by the current item; without this line the old output would still be found there.
		list->setCurrentRow(-1);
	}
	m_updatingOutputSelection = false;
}


void HyrPreview3DDialog::clearOutputSelection() {
	clearOtherOutputSelections(nullptr);
	updateOutputPreview();
}


// Brings view, texts and opacity read-out in line with the current tab and item. It has three ways
// out: no project or another tab, no current item, and an output to show. Each of them sets or
// clears the view's preview before updateOpacityLabels(), as the read-out depends on it.
void HyrPreview3DDialog::updateOutputPreview() {
	// without any output the lists' texts say so, also when the tab is shown
	const bool anyOutput = m_ui->listWidgetOutputElements->count() + m_ui->listWidgetOutputSides->count()
		+ m_ui->listWidgetOutputCoordinates->count() > 0;
	const QString noDetails = anyOutput ? tr("Range or coordinate details of the selected output are shown here.")
										: tr("No output assignment details available.");
	if (m_project == nullptr || m_ui->tabWidgetSidePanel->currentWidget() != m_ui->tabOutputs) {
		m_sceneView->clearOutputPreview();
		m_ui->labelOutputDetails->setText(noDetails);
		updateOpacityLabels();
		return;
	}
	// The lists are asked in a fixed order and the first current item wins; the selection slots
	// empty the other lists beforehand so that the order does not matter.
	QListWidgetItem * item = m_ui->listWidgetOutputElements->currentItem();
	if (item == nullptr)
		item = m_ui->listWidgetOutputSides->currentItem();
	if (item == nullptr)
		item = m_ui->listWidgetOutputCoordinates->currentItem();
	if (item == nullptr) {
		m_ui->labelOutputInfo->setText(anyOutput ? tr("Select exactly one output to preview it on top of the material geometry.")
												 : tr("This project does not contain output assignments."));
		m_ui->labelOutputDetails->setText(noDetails);
		m_sceneView->clearOutputPreview();
		updateOpacityLabels();
		return;
	}
	const QString name = item->data(Qt::UserRole).toString();
	const int kind = item->data(Qt::UserRole + 1).toInt();
	m_ui->labelOutputInfo->setText(tr("Active output: %1").arg(name));
	const std::string utf8Name = name.toStdString();
	updateOutputDetails(utf8Name, kind);
	m_sceneView->setOutputPreview(m_geometry.outputPreviewGeometry(*m_project, utf8Name, kind));
	// the preview fades the materials: the read-out shows what is drawn now
	updateOpacityLabels();
}


// Collects one line per matching assignment of the project. Name and kind must both match, since
// outputs of different kinds may share a name.
void HyrPreview3DDialog::updateOutputDetails(const std::string & outputName, int kind) {
	if (m_project == nullptr) {
		m_ui->labelOutputDetails->setText(tr("No output assignment details available."));
		return;
	}
	QStringList lines;
	for (const HYGRION::Assignment & a : m_project->m_assignments.m_assignmentList) {
		if (a.m_type != HYGRION::Assignment::ST_OUTPUT || a.m_referenceName != outputName)
			continue;
		if (a.m_location == HYGRION::Assignment::SL_COORDINATE) {
			if (kind == X3D_HygrionGeometrie::OK_COORDINATE)
				lines << tr("(%1, %2, %3)").arg(a.m_x, 0, 'f', 4).arg(a.m_y, 0, 'f', 4).arg(a.m_z, 0, 'f', 4);
			// Leaves the loop step whatever 'kind' is: further down, a location other than
			// SL_ELEMENT counts as a side, so a coordinate would be listed among the side ranges.
			continue;
		}
		const int assignmentKind = a.m_location == HYGRION::Assignment::SL_ELEMENT
			? X3D_HygrionGeometrie::OK_ELEMENT : X3D_HygrionGeometrie::OK_SIDE;
		if (assignmentKind == kind)
			lines << QString::fromStdString(a.m_range.formattedString());
	}
	if (lines.isEmpty()) {
		m_ui->labelOutputDetails->setText(tr("No output assignment details available."));
		return;
	}
	QString text = kind == X3D_HygrionGeometrie::OK_COORDINATE ? tr("Coordinates:\n") : tr("Assigned ranges:\n");
	// With 8 lines the first 6 are shown, followed by "... and 2 more"; with 6 or fewer no such
	// line is added and the last line break is cut off instead.
	const int shown = std::min(static_cast<int>(lines.size()), MAX_DETAIL_LINES);
	for (int i = 0; i < shown; ++i)
		text += lines[i] + "\n";
	if (lines.size() > MAX_DETAIL_LINES)
		text += tr("... and %1 more").arg(lines.size() - MAX_DETAIL_LINES);
	else
		text.chop(1);
	m_ui->labelOutputDetails->setText(text);
}


bool HyrPreview3DDialog::isOutputList(const QObject * object) const {
	return object != nullptr && (object == m_ui->listWidgetOutputElements || object == m_ui->listWidgetOutputSides
								 || object == m_ui->listWidgetOutputCoordinates);
}


// Consumed events matter here: an Escape passed on could reach the dialog and close it, and a
// click passed on would let the list select the item again whose preview has just ended.
bool HyrPreview3DDialog::outputListEvent(QListWidget * list, QEvent * event) {
	if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
		clearOutputSelection();
		return true;
	}
	if (event->type() == QEvent::MouseButtonPress) {
		const QMouseEvent * mouse = static_cast<QMouseEvent *>(event);
		// The press is compared with the item that was current before the list handles it. A click
		// on a different item therefore returns false and selects as usual. The position is taken
		// as one in the list's viewport, as itemAt() expects.
		QListWidgetItem * current = list->currentItem();
		if (mouse->button() == Qt::LeftButton && current != nullptr
			&& list->itemAt(mouse->position().toPoint()) == current)
		{
			// a second click on the chosen output ends its preview
			clearOutputSelection();
			return true;
		}
	}
	return false;
}
