using System;
using System.Runtime.InteropServices;

// The stock interpreter, and one state of it.
public class Lua
{
	const string Library = "liblua5.4.so.0";
	const int NilType = 0, BooleanType = 1, NumberType = 3, StringType = 4, TableType = 5;

	[DllImport(Library)] static extern IntPtr luaL_newstate();
	[DllImport(Library)] static extern void luaL_openlibs(IntPtr L);
	[DllImport(Library)] static extern int luaL_loadfilex(IntPtr L, string file, string mode);
	[DllImport(Library)] static extern int lua_pcallk(
		IntPtr L, int arguments, int results, int handler, IntPtr context, IntPtr continuation);
	[DllImport(Library)] static extern int lua_gettop(IntPtr L);
	[DllImport(Library)] static extern void lua_settop(IntPtr L, int index);
	[DllImport(Library)] static extern int lua_absindex(IntPtr L, int index);
	[DllImport(Library)] static extern void lua_rotate(IntPtr L, int index, int count);
	[DllImport(Library)] static extern void lua_pushnil(IntPtr L);
	[DllImport(Library)] static extern int lua_type(IntPtr L, int index);
	[DllImport(Library)] static extern int lua_next(IntPtr L, int index);
	[DllImport(Library)] static extern int lua_getglobal(IntPtr L, string name);
	[DllImport(Library)] static extern void lua_setglobal(IntPtr L, string name);
	[DllImport(Library)] static extern int lua_getfield(IntPtr L, int index, string key);
	[DllImport(Library)] static extern int lua_geti(IntPtr L, int index, long key);
	[DllImport(Library)] static extern int lua_getmetatable(IntPtr L, int index);
	[DllImport(Library)] static extern int lua_toboolean(IntPtr L, int index);
	[DllImport(Library)] static extern double lua_tonumberx(IntPtr L, int index, IntPtr isNumber);
	[DllImport(Library)] static extern IntPtr lua_tolstring(IntPtr L, int index, IntPtr length);
	[DllImport(Library)] static extern IntPtr lua_topointer(IntPtr L, int index);

	public readonly IntPtr Raw = luaL_newstate();

	public Lua() { luaL_openlibs(Raw); }

	public int Top { get { return lua_gettop(Raw); } set { lua_settop(Raw, value); } }
	public int Absolute(int index) { return lua_absindex(Raw, index); }
	public bool IsTable(int index) { return lua_type(Raw, index) == TableType; }
	public bool GetMetaTable(int index) { return lua_getmetatable(Raw, index) != 0; }
	public IntPtr Address(int index) { return lua_topointer(Raw, index); }
	public void PushNil() { lua_pushnil(Raw); }
	public void PushGlobal(string name) { lua_getglobal(Raw, name); }
	public void PopIntoGlobal(string name) { lua_setglobal(Raw, name); }

	public void Remove(int index)
	{
		lua_rotate(Raw, index, -1);
		Top -= 1;
	}

	// Pushes what the file returns.
	public void Run(string file)
	{
		if (luaL_loadfilex(Raw, file, "t") != 0 || lua_pcallk(Raw, 0, 1, 0, IntPtr.Zero, IntPtr.Zero) != 0)
			throw new Exception((string)ValueAt(-1));
	}

	// Pushes table[key], hooks included; nil when there is no table at the index.
	public void PushField(int index, object key)
	{
		if (!IsTable(index)) PushNil();
		else if (key is string) lua_getfield(Raw, index, (string)key);
		else lua_geti(Raw, index, (int)key);
	}

	public object Field(int index, object key)
	{
		PushField(index, key);
		object value = ValueAt(-1);
		Top -= 1;
		return value;
	}

	// Hands over each key of the table on top while its value is on top.
	public void ForEach(Action<object> visit)
	{
		int table = Top;
		for (PushNil(); lua_next(Raw, table) != 0; Top -= 1) visit(ValueAt(-2));
	}

	// Null, a bool, a double, a string, or the address of anything else.
	object ValueAt(int index)
	{
		switch (lua_type(Raw, index))
		{
			case NilType: return null;
			case BooleanType: return lua_toboolean(Raw, index) != 0;
			case NumberType: return lua_tonumberx(Raw, index, IntPtr.Zero);
			case StringType: return Marshal.PtrToStringAnsi(lua_tolstring(Raw, index, IntPtr.Zero));
			default: return Address(index);
		}
	}
}
