// Entry module of the desktop client.
int main() { return 0; }
