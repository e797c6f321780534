#ifndef HyrVarnakProjectDataH
#define HyrVarnakProjectDataH

/*! A read Varnak room-model project with its room constructions. In this form no reader fills
	it, and it carries no data.
*/
struct HyrVarnakProjectData {
};

#endif // HyrVarnakProjectDataH
