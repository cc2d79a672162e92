"""Vortle's asset generator: every picture, sound and word list the game loads.

Each module owns one concern; build.py ties them together and writes assets/.
"""
