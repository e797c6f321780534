#ifndef HyrPlaceholderWidgetH
#define HyrPlaceholderWidgetH

#include <QStringList>
#include <QWidget>

/*! Stand-in content for a view or dock list whose editor is not built yet: a centred grey note
	"<name> is not available yet." so that a window with a project never looks as if a list were
	empty. It also remembers whether its assignment table is to be shown, the one state the main
	window asks such a list for, and which entries it was asked to open for editing.
*/
class HyrPlaceholderWidget : public QWidget {
	Q_OBJECT
public:
	/*! Shows "<name> is not available yet." */
	HyrPlaceholderWidget(QWidget * parent, const QString & name);

	/*! The note shown. */
	QString text() const { return m_text; }

	/*! Whether the assignment table would be shown (false until set). */
	bool isAssignmentWindowVisible() const { return m_assignmentWindowVisible; }
	/*! Records the assignment table's visibility. */
	void setAssignmentWindowVisible(bool visible) { m_assignmentWindowVisible = visible; }

	/*! The names of the entries the list was asked to open for editing, in order. */
	const QStringList & editRequests() const { return m_editRequests; }

protected:
	/*! Notes an edit request; a stand-in has no editor to open. */
	void recordEditRequest(const QString & name) { m_editRequests.append(name); }

private:
	QString		m_text;
	bool		m_assignmentWindowVisible = false;
	QStringList	m_editRequests;
};

#endif // HyrPlaceholderWidgetH
