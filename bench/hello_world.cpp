// The lower bound of the process-start figures: a C++ program that prints a line and leaves.
#include <iostream>

int main() {
  std::cout << "hello, world\n";
  return 0;
}
