// Stands in for a program that starts but never shows a window.
int main() {
    return 0;
}
