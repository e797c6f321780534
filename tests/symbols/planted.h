#ifndef plantedH
#define plantedH

// What both planted libraries define: a global, a function and a class with its key function
// (strong definitions), and an inline function with a static local (weak and unique ones).

extern int hygrion_planted_duplicate;

int plantedFunction();

class PlantedClass {
public:
	virtual ~PlantedClass();
	virtual int value() const;
};

inline int plantedInline() {
	static int calls = 0;
	return ++calls;
}

#endif // plantedH
