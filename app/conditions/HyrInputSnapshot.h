#ifndef HyrInputSnapshotH
#define HyrInputSnapshotH

#include <initializer_list>

#include <QHash>
#include <QList>
#include <QString>

class QWidget;

/*! What a set of inputs showed at one moment, so that an edit dialog can tell later which of
	them the user changed: the text of a line edit, the chosen entry and the edit text of a combo
	box, the check state of a check box or radio button. An edit dialog takes it right after
	filling itself and writes back exactly what its item held for every input that still shows
	the same.
*/
class HyrInputSnapshot {
public:
	/*! Forgets the former snapshot and notes the state of every input among the widgets;
		widgets that are no input are left out.
	*/
	void take(const QList<QWidget *> & widgets);
	/*! True when the input shows something else than when the snapshot was taken, and for an
		input that the snapshot does not hold.
	*/
	bool changed(const QWidget * input) const;
	/*! True when any of the inputs changed. */
	bool changed(std::initializer_list<const QWidget *> inputs) const;
	/*! True when one of the noted inputs changed. */
	bool anyChanged() const;

private:
	/*! The state of an input as text; an empty text for widgets that are no input. */
	static QString state(const QWidget * input);

	QHash<const QWidget *, QString>	m_states;
};

#endif // HyrInputSnapshotH
