-- Runs once when every window and screen exists, just before the main menu opens.
print("autoexec: data set ready")
