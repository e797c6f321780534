#ifndef HyrScreenForWidgetH
#define HyrScreenForWidgetH

class QScreen;
class QWidget;

/*! The screen on which 'widget' is or will be shown: the screen of its top-level native window,
	else the widget's own screen, else the primary screen. 'widget' may be null. Null only when
	the application has no screen at all; callers then keep their default size.
*/
QScreen * screen_for_widget(QWidget * widget);

#endif // HyrScreenForWidgetH
