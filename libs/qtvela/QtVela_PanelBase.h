#ifndef QtVela_PanelBaseH
#define QtVela_PanelBaseH

#include <QScrollArea>

#include "QtVela_Export.h"

namespace QtVela {

/*! The base of a panel's contents: a scroll area that refreshes what it shows from the data it
	presents and applies its settings anew.
*/
class QTVELA_EXPORT PanelBase : public QScrollArea {
	Q_OBJECT
public:
	explicit PanelBase(QWidget * parent = nullptr);

	/*! Shows the present state of the data the panel presents. */
	virtual void updateContents() = 0;
	/*! Applies changed program settings (units, colours, fonts). */
	virtual void updateSettings() = 0;
};

} // namespace QtVela

#endif // QtVela_PanelBaseH
